// The body loop of a flow and the blocks it reads itself: BODY, HR, CENTER and DIV.
#include <algorithm>

#include "html/document/model/horz_line.h"
#include "html/document/model/section_list.h"
#include "html/reader/builder/alignment.h"
#include "html/reader/builder/block_nesting.h"
#include "html/reader/builder/colour_parser.h"
#include "html/reader/builder/html_parser.h"

namespace tarnivel {

void THtmlParser::ParseBody(const TSymbolSet& terminators) {
    for (;;) {
        const THtmlSymbol symbol = scanner_.CurSymbol;
        if (symbol == hsEndOfInput || symbol == hsBodyEnd) break;
        if (SkipFlattenedTableTag()) continue;
        switch (symbol) {
            case hsTitle:
                ParseTitle();
                break;
            case hsBody:
                ApplyBodyTag();
                scanner_.NextSymbol();
                break;
            case hsHr:
                CloseSection();
                AddHorzLine();
                scanner_.NextSymbol();
                break;
            case hsBase:
                ParseBase();
                break;
            case hsOl:
            case hsUl:
            case hsDir:
            case hsMenu:
            case hsDl:
            case hsBlockquote:
                if (symbol == hsBlockquote) CloseSection();
                ParseList(1, symbol, terminators);
                // A list that stopped at one of this flow's terminators leaves it to this loop.
                if (!terminators.Contains(scanner_.CurSymbol)) scanner_.NextSymbol();
                break;
            case hsCenter:
            case hsDiv:
                ParseCenterOrDiv(terminators);
                break;
            case hsLi:
            case hsDt:
            case hsDd:
                // An item outside any list is no item, but the words on either side stay apart.
                BreakLine();
                scanner_.NextSymbol();
                break;
            case hsCenterEnd:
            case hsDivEnd:
                // The end of a block that opened no level of its own.
                if (flattenedBlocks_ > 0) {
                    --flattenedBlocks_;
                    scanner_.NextSymbol();
                    break;
                }
                [[fallthrough]];
            default:
                if (IsCommonSymbol(symbol)) {
                    ParseCommon(0);
                } else if (terminators.Contains(symbol)) {
                    return;
                } else {
                    scanner_.NextSymbol();
                }
                break;
        }
    }
    scanner_.NextSymbol();
}

// BODY counts only while nothing has been added to the flow: what was collected before it (the
// content of HEAD, STYLE and other unknown tags) is dropped, with the anchors and form controls
// it held. Images belong to their section and go with it.
void THtmlParser::ApplyBodyTag() {
    if (currentCell_->Count() > 0) return;
    DropAnchorsOf(currentSection_.get());
    DropControlsOf(currentSection_.get());
    currentSection_.reset();
    for (const TAttribute& attribute : scanner_.Attributes) {
        TColor colour = 0;
        switch (attribute.Symbol) {
            case hsText:
                if (ParseColor(attribute.Text, colour)) {
                    fonts_.Top().color = colour | PaletteRelative;
                    document_.DefaultTextColor = colour | PaletteRelative;
                }
                break;
            case hsLink:
                if (ParseColor(attribute.Text, colour)) document_.DefaultLinkColor = colour | PaletteRelative;
                break;
            case hsBgColor:
                if (ParseColor(attribute.Text, colour)) document_.SetBackColor(colour | PaletteRelative);
                break;
            case hsBackground:
                document_.SetBackPictureName(attribute.Text);
                break;
            default:
                break;
        }
    }
    currentSection_ = std::make_unique<TSection>(0, paragraphAlign_, nullptr, fonts_.Base(), styleFlags_);
    scriptShift_ = ScriptNormal;
}

void THtmlParser::DropAnchorsOf(const TSection* section) {
    if (!section) return;
    std::erase_if(anchorNames_, [section](const TAnchorName& anchor) { return anchor.Section == section; });
}

bool THtmlParser::CanNestDeeper() const { return blockDepth_ < MaxBlockNesting; }

void THtmlParser::LeaveLevel() {
    --blockDepth_;
    flattenedBlocks_ = 0;
    flattenedLists_ = 0;
    flattenedTables_ = 0;
}

void THtmlParser::AddHorzLine() {
    HorzLineAttributes rule;
    if (const TAttribute* size = FindAttribute(scanner_.Attributes, hsSize)) rule.Size = size->Number;
    if (const TAttribute* width = FindAttribute(scanner_.Attributes, hsWidth)) {
        rule.Width = width->Number;
        rule.WidthPercent = width->Text.find('%') != std::string::npos;
    }
    if (const TAttribute* colour = FindAttribute(scanner_.Attributes, hsColor)) {
        TColor value = 0;
        if (ParseColor(colour->Text, value)) rule.Color = value | PaletteRelative;
    }
    AddToCell(std::make_unique<THorzLine>(rule));
}

// Either end tag ends either block. Beyond MaxBlockNesting levels the tags open no level: the
// text inside goes on in the innermost one, and their end tags are matched and skipped there.
void THtmlParser::ParseCenterOrDiv(const TSymbolSet& terminators) {
    if (!CanNestDeeper()) {
        ++flattenedBlocks_;
        scanner_.NextSymbol();
        return;
    }
    const TTextAlign savedAlign = paragraphAlign_;
    CloseSection();
    if (scanner_.CurSymbol == hsCenter) {
        paragraphAlign_ = AlignTextCentre;
    } else {
        paragraphAlign_ = ReadParagraphAlign(scanner_.Attributes, paragraphAlign_);
    }
    StartTextSection(0, paragraphAlign_);
    scanner_.NextSymbol();
    EnterLevel();
    ParseBody(terminators.With({hsCenterEnd, hsDivEnd}));
    LeaveLevel();
    CloseSection();
    paragraphAlign_ = savedAlign;
    StartTextSection(0, paragraphAlign_);
    scanner_.NextSymbol();
}

}  // namespace tarnivel
