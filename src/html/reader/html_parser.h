#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "html/document/font_run.h"
#include "html/document/text_section.h"
#include "html/reader/anchor_names.h"
#include "html/reader/font_stack.h"
#include "html/reader/html_reader.h"
#include "html/reader/scanner.h"

namespace tarnivel {

class TCell;
class TSectionList;
class TPreFormated;

// One parse: the scanner over its source and the state of the document builder. Everything
// lives here for the length of the parse and nowhere else, so parses on different threads
// never meet. The builder is a recursive-descent reader: every Parse... routine starts on the
// symbol it handles and leaves on the first symbol after its construct.
class THtmlParser {
public:
    THtmlParser(TSectionList& document, TAnchorNames& names, std::unique_ptr<TInputSource> source,
                TParseExtras* extras);
    THtmlParser(const THtmlParser&) = delete;
    THtmlParser& operator=(const THtmlParser&) = delete;

    // Run the whole parse; whatever happens, the section being filled reaches the document.
    void RunHtml();
    void RunText();

private:
    template <typename Body>
    void Run(Body body);
    void FinishParse();

    // ---- the body loop and blocks (builder_body.cpp) ----
    void ParseBody(const TSymbolSet& terminators);
    void ApplyBodyTag();
    void ParseCenterOrDiv(const TSymbolSet& terminators);
    void AddHorzLine();
    void DropAnchorsOf(const TSection* section);

    // ---- inline and block symbols of every flow (builder_common.cpp) ----
    static bool IsCommonSymbol(THtmlSymbol symbol);
    void ParseCommon(int level);
    void ParseParagraphs(int level);
    void ParseLineBreak(int level);
    void ParseHeadingStart(int level);
    void ParseHeadingEnd();
    void StartFixedFont();
    void ParseLink(int level);
    void AddAnchorName(std::string_view name, int level);
    void OpenLink(const std::string& url);
    void EndLink();
    // B, I, U, S and their relatives; false for any other symbol.
    bool ChangeStyle(THtmlSymbol symbol);
    // Tags read in a later step: for now skipped like unknown tags.
    void InsertImageTag();
    void InsertControlTag();
    void ParseTable(int level);
    void ParseMap();
    void ParseList(int level, THtmlSymbol symbol, const TSymbolSet& terminators);

    // ---- fonts (builder_font.cpp) ----
    bool ParseFont(THtmlSymbol symbol, bool inPre);
    bool ParseBigSmall(THtmlSymbol symbol);

    // ---- preformatted text and plain-text files (builder_pre.cpp) ----
    void ParsePre(int level);
    void ParseTextMode();
    void StartPreformatted(int level);
    void PushFixedPreFont();
    void FlushPending(std::string& pending);
    void EndPreLine(int level, std::string& pending);
    // One tag inside PRE; false when it ends the block.
    bool PreTag(int level, std::string& pending);

    // ---- document-level tags (builder_head.cpp) ----
    void ParseScript();
    void NextScriptToken();
    void ParseTitle();
    void ParseBase();

    // ---- sections and fonts in force (html_parser.cpp) ----
    void StartTextSection(int level, TTextAlign align);
    void EnsureSection(int level);
    // Adds the section being filled (if any) to the current cell; none is being filled after.
    void CloseSection();
    void AddToCell(std::unique_ptr<TSectionBase> section);
    void ApplyTopFont();
    void PopFont() { fonts_.Pop(); }

    TScanner scanner_;
    TSectionList& document_;
    TAnchorNames& anchorNames_;
    TParseExtras* extras_;

    TCell* currentCell_;
    std::unique_ptr<TSection> currentSection_;
    TFontStack fonts_;
    TUrlTarget linkTarget_;
    bool inLink_ = false;
    FontStyles styleFlags_ = 0;
    TScriptShift scriptShift_ = ScriptNormal;
    TTextAlign paragraphAlign_ = AlignTextLeft;
    int baseFontLevel_ = 3;
    // Whether a FORM is open; the form objects themselves are made by the form controls' step.
    bool formOpen_ = false;
    std::string title_;
    std::string baseLocation_;
    std::string baseTarget_;

    // Levels opened by recursive blocks, and CENTER/DIV tags met beyond the deepest level whose
    // end tags are still due.
    int blockDepth_ = 0;
    int flattenedBlocks_ = 0;
};

}  // namespace tarnivel
