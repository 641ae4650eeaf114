// The symbols every flow handles alike: text, paragraphs, line breaks, headings, inline
// styles, fonts, links, preformatted blocks, page breaks and the tags of forms, images,
// tables, maps and scripts.
#include "html/document/model/block_sections.h"
#include "html/document/model/section_list.h"
#include "html/reader/builder/alignment.h"
#include "html/reader/builder/html_parser.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

// Nominal sizes of the headings H1..H6; index 0 is a heading without a level.
constexpr int HeadingSizes[7] = {12, 24, 18, 15, 12, 10, 8};

// A missing or unknown CLEAR value gives ClearNone; "all" and "both" mean the same.
TClearMode ReadClearMode(const TAttributeList& attributes) {
    const TAttribute* clear = FindAttribute(attributes, hsClear);
    if (!clear) return ClearNone;
    const std::string value = LowerAscii(clear->Text);
    if (value == "left") return ClearLeft;
    if (value == "right") return ClearRight;
    if (value == "all" || value == "both") return ClearAll;
    return ClearNone;
}

// The symbols ParseCommon acts on. ParseBody hands any of these here before it tests its own
// terminators, so a flow never stops on one of them.
constexpr TSymbolSet CommonSymbols{
        hsP,      hsPEnd,     hsBr,        hsB,          hsStrong,      hsBEnd,    hsStrongEnd, hsI,       hsEm,
        hsCite,   hsVar,      hsIEnd,      hsEmEnd,      hsCiteEnd,     hsVarEnd,  hsU,         hsUEnd,    hsS,
        hsStrike, hsSEnd,     hsStrikeEnd, hsSub,        hsSup,         hsSubEnd,  hsSupEnd,    hsH,       hsHEnd,
        hsTt,     hsCode,     hsKbd,       hsSamp,       hsTtEnd,       hsCodeEnd, hsKbdEnd,    hsSampEnd, hsFontEnd,
        hsBigEnd, hsSmallEnd, hsAddress,   hsAddressEnd, hsPre,         hsImg,     hsA,         hsAEnd,    hsText,
        hsTable,  hsInput,    hsSelect,    hsTextArea,   hsTextAreaEnd, hsForm,    hsFormEnd,   hsFont,    hsBaseFont,
        hsBig,    hsSmall,    hsMap,       hsPage,       hsScript,
};

}  // namespace

bool THtmlParser::IsCommonSymbol(THtmlSymbol symbol) { return CommonSymbols.Contains(symbol); }

// Style tags only change flags and need no section work; the cases that return early leave the
// scanner where their own parser put it, the others fall to the one NextSymbol at the end.
void THtmlParser::ParseCommon(int level) {
    const THtmlSymbol symbol = scanner_.CurSymbol;
    if (ChangeStyle(symbol)) {
        ApplyTopFont();
        scanner_.NextSymbol();
        return;
    }
    switch (symbol) {
        case hsP:
        case hsPEnd:
            ParseParagraphs(level);
            return;  // the run of paragraph tags has read the symbol after it
        case hsBr:
            ParseLineBreak(level);
            break;
        case hsH:
            ParseHeadingStart(level);
            break;
        case hsHEnd:
            ParseHeadingEnd();
            break;
        case hsTt:
        case hsCode:
        case hsKbd:
        case hsSamp:
            StartFixedFont();
            ApplyTopFont();
            break;
        case hsTtEnd:
        case hsCodeEnd:
        case hsKbdEnd:
        case hsSampEnd:
        case hsFontEnd:
        case hsBigEnd:
        case hsSmallEnd:
            // End tags do not check which tag opened the font they drop.
            PopFont();
            ApplyTopFont();
            break;
        case hsAddress:
            CloseSection();
            // With a full font stack no italic font is pushed and the address text keeps the
            // current font.
            if (fonts_.Push()) fonts_.Top().style |= fsItalic;
            StartTextSection(level, paragraphAlign_);
            break;
        case hsAddressEnd:
            CloseSection();
            PopFont();
            break;
        case hsPre:
            ParsePre(level);
            return;
        case hsImg:
            InsertImageTag(level);
            break;
        case hsA:
            ParseLink(level);
            break;
        case hsAEnd:
            EndLink();
            break;
        case hsText:
            // The text must go into an open section, so one is made when there is none.
            EnsureSection(level);
            currentSection_->AppendText(scanner_.TokenText.View());
            break;
        case hsTable:
            ParseTable(level);
            return;
        case hsInput:
        case hsSelect:
        case hsTextArea:
            InsertControlTag(level);
            break;
        case hsForm:
            OpenFormTag();
            break;
        case hsFormEnd:
            openForm_ = nullptr;
            break;
        case hsFont:
        case hsBaseFont:
            // inPre is false here, so FONT sizes come from the ordinary row.
            if (ParseFont(symbol, false)) ApplyTopFont();
            break;
        case hsBig:
        case hsSmall:
            if (ParseBigSmall(symbol)) ApplyTopFont();
            break;
        case hsMap:
            ParseMapContent();
            break;
        case hsPage:
            // The current section is closed first so the page break sits between flow items.
            CloseSection();
            AddToCell(std::make_unique<TPage>());
            break;
        case hsScript:
            ParseScript();
            break;
        default:  // hsTextAreaEnd and anything without an effect here
            break;
    }
    scanner_.NextSymbol();
}

bool THtmlParser::ChangeStyle(THtmlSymbol symbol) {
    switch (symbol) {
        case hsB:
        case hsStrong:
            styleFlags_ |= fsBold;
            return true;
        case hsBEnd:
        case hsStrongEnd:
            // The complement clears only the bold bit; the cast turns the result back into
            // FontStyles.
            styleFlags_ &= static_cast<FontStyles>(~fsBold);
            return true;
        case hsI:
        case hsEm:
        case hsCite:
        case hsVar:
            styleFlags_ |= fsItalic;
            return true;
        case hsIEnd:
        case hsEmEnd:
        case hsCiteEnd:
        case hsVarEnd:
            styleFlags_ &= static_cast<FontStyles>(~fsItalic);
            return true;
        case hsU:
            styleFlags_ |= fsUnderline;
            return true;
        case hsUEnd:
            styleFlags_ &= static_cast<FontStyles>(~fsUnderline);
            return true;
        case hsS:
        case hsStrike:
            styleFlags_ |= fsStrikeOut;
            return true;
        case hsSEnd:
        case hsStrikeEnd:
            styleFlags_ &= static_cast<FontStyles>(~fsStrikeOut);
            return true;
        case hsSub:
            // Subscript and superscript replace each other rather than nest, and either end tag
            // restores normal.
            scriptShift_ = ScriptSubscript;
            return true;
        case hsSup:
            scriptShift_ = ScriptSuperscript;
            return true;
        case hsSubEnd:
        case hsSupEnd:
            scriptShift_ = ScriptNormal;
            return true;
        default:
            return false;
    }
}

// A run of P and /P tags gives one paragraph space; the last of them sets the new section's
// alignment.
void THtmlParser::ParseParagraphs(int level) {
    // For "<P ALIGN=center></P>" one paragraph space is added and the new section gets
    // paragraphAlign_, since the last tag of the run is </P>.
    CloseSection();
    AddToCell(std::make_unique<TParagraphSpace>());
    TTextAlign align = paragraphAlign_;
    do {
        // Blanks between the tags are skipped so they do not end the run.
        scanner_.SkipBlanks();
        // After </P> the attribute list is the last collecting tag's, so it is not looked at.
        align = scanner_.CurSymbol == hsP ? ReadParagraphAlign(scanner_.Attributes, paragraphAlign_) : paragraphAlign_;
        scanner_.NextSymbol();
    } while (scanner_.CurSymbol == hsP || scanner_.CurSymbol == hsPEnd);
    StartTextSection(level, align);
}

// An empty piece between two breaks keeps one space, so that it still makes a line.
void THtmlParser::ParseLineBreak(int level) {
    TTextAlign align = paragraphAlign_;
    // The open section's PadEmpty result, taken as an alignment, becomes the next section's
    // alignment in place of paragraphAlign_.
    if (currentSection_) align = static_cast<TTextAlign>(currentSection_->PadEmpty());
    CloseSection();
    StartTextSection(level, align);
    // CLEAR is read from the BR tag and set on the section started after it.
    currentSection_->ClearMode = ReadClearMode(scanner_.Attributes);
}

void THtmlParser::ParseHeadingStart(int level) {
    // With no room on the font stack the heading tag is skipped whole: no section break, no
    // spacing and no font.
    if (fonts_.Full()) return;
    const int headingLevel = scanner_.TagValue;
    CloseSection();
    fonts_.Push();
    TMyFont& font = fonts_.Top();
    // H2 gets size 18 and bold; a level outside 1..6, such as 7, gets index 0's size 12 and stays
    // unbolded.
    font.SetRelSize(document_, HeadingSizes[headingLevel >= 1 && headingLevel <= 6 ? headingLevel : 0]);
    if (headingLevel >= 1 && headingLevel <= 6) font.style |= fsBold;
    AddToCell(std::make_unique<THeadingSpace>(headingLevel));
    StartTextSection(level, ReadParagraphAlign(scanner_.Attributes, paragraphAlign_));
}

void THtmlParser::ParseHeadingEnd() {
    // With only the base font left there is no heading font to drop, so the end tag does nothing.
    if (fonts_.Count() <= 1) return;
    CloseSection();
    AddToCell(std::make_unique<THeadingSpace>(scanner_.TagValue));
    PopFont();
}

void THtmlParser::StartFixedFont() {
    // A full stack changes nothing here, though the caller still applies the top font.
    if (!fonts_.Push()) return;
    TMyFont& font = fonts_.Top();
    font.face = document_.DefaultFixedFace;
    font.SetRelSize(document_, 10);
    font.Monospace = true;
}

void THtmlParser::ParseLink(int level) {
    // TARGET is found before the walk so it applies whether it is written before or after HREF.
    const TAttribute* target = FindAttribute(scanner_.Attributes, hsTarget);
    for (const TAttribute& attribute : scanner_.Attributes) {
        if (attribute.Symbol == hsHref) {
            // Each HREF opens a link, so a second HREF in the same tag ends the first through
            // OpenLink.
            OpenLink(attribute.Text);
            if (target) linkTarget_.Target = target->Text;
            if (currentSection_)
                currentSection_->StartLinkRun(true, document_, fonts_.Top(), linkTarget_, styleFlags_, scriptShift_);
        } else if (attribute.Symbol == hsName) {
            // NAME is handled on its own, so one A tag can both link and name a place.
            AddAnchorName(attribute.Text, level);
        }
    }
}

void THtmlParser::OpenLink(const std::string& url) {
    // Links do not nest: a new one ends the open one and pops its font.
    if (inLink_) EndLink();
    linkTarget_.Url = url;
    inLink_ = true;
    if (fonts_.Push()) {
        // The pushed copy of the top font gets underline and the document's link colour.
        fonts_.Top().style |= fsUnderline;
        fonts_.Top().color = document_.DefaultLinkColor | PaletteRelative;
    }
}

void THtmlParser::AddAnchorName(std::string_view name, int level) {
    // Text sections live in their flow once added, so the pointer stays good for the document's life.
    EnsureSection(level);
    std::string upper(name);
    for (char& c : upper) c = UpperAscii(c);
    anchorNames_.push_back({std::move(upper), currentSection_.get()});
}

// </A> without an open link still starts a new font run.
void THtmlParser::EndLink() {
    if (inLink_) {
        linkTarget_.Clear();
        inLink_ = false;
        PopFont();
    }
    // The new run uses the cleared link target, so text after it is no longer linked.
    if (currentSection_)
        currentSection_->StartLinkRun(false, document_, fonts_.Top(), linkTarget_, styleFlags_, scriptShift_);
}

}  // namespace tarnivel
