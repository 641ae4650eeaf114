#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/text/font_run.h"
#include "html/document/text/text_section.h"
#include "html/reader/builder/anchor_names.h"
#include "html/reader/builder/font_stack.h"
#include "html/reader/html_reader.h"
#include "html/reader/scanner/scanner.h"

namespace tarnivel {

class TCell;
class TSectionList;
class TPreFormated;
class ThtmlForm;
class TFormControlObj;
class TListBoxFormControlObj;
class TTextAreaFormControlObj;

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
    void DropControlsOf(const TSection* section);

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

    // ---- images and maps (builder_image.cpp) ----
    // IMG at the end of the section being filled (one is started when none is).
    void InsertImageTag(int level);
    // MAP up to its end tag, which stays current.
    void ParseMapContent();

    // ---- forms (builder_form.cpp) ----
    // INPUT, SELECT or TEXTAREA with its content; leaves on the tag or on the element's end.
    void InsertControlTag(int level);
    ThtmlForm& CurrentForm();
    void OpenFormTag();
    void ParseSelect(TListBoxFormControlObj* control);
    void ParseTextArea(TTextAreaFormControlObj* control);
    void NextTextAreaToken();

    // ---- lists (builder_list.cpp) ----
    void ParseList(int depth, THtmlSymbol symbol, const TSymbolSet& terminators);
    void StartListItem(int depth, THtmlSymbol listSymbol, bool plain, char numberType, int& number);

    // ---- tables (builder_table.cpp) ----
    struct TableFrame;
    void ParseTable(int level);
    void StartTableCell(TableFrame& frame);
    void StartTableRow(TableFrame& frame);
    void ParseCaption(TableFrame& frame);
    void RestoreCellState(const TableFrame& frame);
    void FinishCell(TableFrame& frame);

    // ---- the shared nesting limit (builder_body.cpp) ----
    // True when a block of any recursive kind may open one more level.
    bool CanNestDeeper() const;
    void EnterLevel() { ++blockDepth_; }
    // Leaving a real level ends whatever was flattened inside it.
    void LeaveLevel();
    // Table tags that belong to a table opened beyond the limit are consumed here; true when
    // the current symbol was one.
    bool SkipFlattenedTableTag();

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
    // The current cell's last section, taken out of it, when it is a plain text section at
    // `level` that holds nothing; otherwise none.
    std::unique_ptr<TSection> TakeBackSectionHoldingNothing(int level);
    void EnsureSection(int level);
    // Adds the section being filled (if any) to the current cell; none is being filled after.
    void CloseSection();
    // The text read next starts a line of its own: the section being filled is closed if it
    // holds anything. A list item's marker thus keeps the text that follows it on its line.
    void BreakLine();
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
    // The form that new controls join; none outside forms until a control makes an implicit one.
    ThtmlForm* openForm_ = nullptr;
    // Every control made, with the section its marker stands in, so that a section BODY
    // destroys can take its controls along.
    struct PlacedControl {
        const TSection* Section;
        TFormControlObj* Control;
    };
    std::vector<PlacedControl> placedControls_;
    std::string title_;
    std::string baseLocation_;
    std::string baseTarget_;

    // Levels opened by recursive blocks (CENTER, DIV, lists and tables share one count), and the
    // blocks, lists and tables met beyond the deepest level whose end tags are still due.
    int blockDepth_ = 0;
    int flattenedBlocks_ = 0;
    int flattenedLists_ = 0;
    int flattenedTables_ = 0;
};

}  // namespace tarnivel
