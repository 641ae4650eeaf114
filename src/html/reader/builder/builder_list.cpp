// Lists: UL, OL, DIR, MENU, DL and BLOCKQUOTE (read as a list, so its content is indented),
// their items and their nesting.
#include <limits>

#include "html/document/model/list_item.h"
#include "html/document/model/section_list.h"
#include "html/reader/builder/html_parser.h"

namespace tarnivel {
namespace {

// Any list end ends the innermost open list, whichever tag opened it.
bool IsListEnd(THtmlSymbol symbol) {
    return symbol == hsOlEnd || symbol == hsUlEnd || symbol == hsDirEnd || symbol == hsMenuEnd || symbol == hsDlEnd ||
           symbol == hsBlockquoteEnd;
}

}  // namespace

void THtmlParser::StartListItem(int depth, THtmlSymbol listSymbol, bool plain, char numberType, int& number) {
    CloseSection();
    if (listSymbol == hsOl) {
        // VALUE renumbers the item, and the items after it count on from it.
        if (const TAttribute* value = FindAttribute(scanner_.Attributes, hsValue); value && value->Number > 0)
            number = value->Number;
        currentSection_ =
            std::make_unique<TOListItem>(depth, &linkTarget_, fonts_.Top(), numberType, number, styleFlags_, &document_.Fonts);
        // A START near the largest number stays there rather than overflowing.
        if (number < std::numeric_limits<int>::max()) ++number;
    } else {
        auto item = std::make_unique<TUListItem>(depth, &linkTarget_, fonts_.Top(), styleFlags_, &document_.Fonts);
        item->Plain = plain;
        currentSection_ = std::move(item);
    }
    scriptShift_ = ScriptNormal;
}

// Leaves on the list's end tag (the caller consumes it), at the end of the input, or on one of
// the caller's terminators, which the caller then sees. A list opened beyond the nesting limit
// opens no level: it leaves on its own start tag and its items join the innermost list.
void THtmlParser::ParseList(int depth, THtmlSymbol listSymbol, const TSymbolSet& terminators) {
    if (!CanNestDeeper()) {
        ++flattenedLists_;
        return;
    }
    int number = 1;
    char numberType = '1';
    bool plain = false;
    if (listSymbol == hsOl) {
        if (const TAttribute* start = FindAttribute(scanner_.Attributes, hsStart))
            number = start->Number < 0 ? 1 : start->Number;
        if (const TAttribute* type = FindAttribute(scanner_.Attributes, hsType); type && !type->Text.empty())
            numberType = type->Text.front();
    } else if (listSymbol == hsUl) {
        plain = FindAttribute(scanner_.Attributes, hsPlain) != nullptr;
    }
    CloseSection();
    scanner_.NextSymbol();
    if (IsListEnd(scanner_.CurSymbol)) return;

    EnterLevel();
    int itemLevel = depth;
    // CENTER and DIV blocks opened in the current item: their ends close only them, not a
    // block around the list.
    int blocksInItem = 0;
    for (;;) {
        const THtmlSymbol symbol = scanner_.CurSymbol;
        if (symbol == hsEndOfInput) break;
        if (IsListEnd(symbol)) {
            if (flattenedLists_ == 0) break;
            --flattenedLists_;
            scanner_.NextSymbol();
            continue;
        }
        if ((symbol == hsCenterEnd || symbol == hsDivEnd) && blocksInItem > 0) {
            --blocksInItem;
            BreakLine();
            scanner_.NextSymbol();
            continue;
        }
        if (SkipFlattenedTableTag()) continue;
        switch (symbol) {
            case hsLi:
                blocksInItem = 0;
                StartListItem(depth, listSymbol, plain, numberType, number);
                scanner_.SkipBlanks();
                scanner_.NextSymbol();
                if (scanner_.CurSymbol == hsP) scanner_.NextSymbol();
                itemLevel = depth;
                break;
            case hsDt:
            case hsDd:
                blocksInItem = 0;
                CloseSection();
                itemLevel = symbol == hsDt ? depth - 1 : depth;
                currentSection_ = std::make_unique<TDListItem>(itemLevel, &linkTarget_, fonts_.Top(), styleFlags_, &document_.Fonts);
                scriptShift_ = ScriptNormal;
                scanner_.NextSymbol();
                break;
            case hsOl:
            case hsUl:
            case hsDir:
            case hsMenu:
            case hsDl:
            case hsBlockquote:
                if (symbol == hsBlockquote) CloseSection();
                ParseList(depth + 1, symbol, terminators);
                if (!terminators.Contains(scanner_.CurSymbol)) scanner_.NextSymbol();
                break;
            case hsHr:
                CloseSection();
                AddHorzLine();
                scanner_.NextSymbol();
                break;
            case hsCenter:
            case hsDiv:
                // Only a line of its own, as a browser shows it; its text stays in the item.
                ++blocksInItem;
                BreakLine();
                scanner_.NextSymbol();
                break;
            case hsTable:
                // The item's marker keeps a line of its own above the table.
                if (currentSection_ && CanNestDeeper()) currentSection_->PadEmpty();
                ParseTable(itemLevel);
                break;
            default:
                if (IsCommonSymbol(symbol)) {
                    ParseCommon(itemLevel);
                } else if (terminators.Contains(symbol)) {
                    LeaveLevel();
                    return;  // the section being filled stays open for the caller
                } else {
                    scanner_.NextSymbol();  // TITLE, BODY, BASE and the like do nothing here
                }
                break;
        }
    }
    CloseSection();
    LeaveLevel();
}

}  // namespace tarnivel
