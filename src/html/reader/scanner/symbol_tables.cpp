/*
 * Maps upper-cased tag and attribute names to parser symbols and marks which tags collect
 * attributes. Each of the two constant name tables is wrapped in a compile-time index. LookupTag
 * and LookupAttribute search those indexes and fall back to hsUnknownTag or hsUnknownAttr.
 * CollectsAttributes reads a per-symbol flag array built once at compile time. None of this data
 * is changed after initialisation, so the lookups keep no state of their own.
 */
#include "html/reader/scanner/symbol_tables.h"

#include <array>

#include "html/reader/scanner/name_index.h"

namespace tarnivel {
namespace {

// One tag name with both of its symbols, so a start tag and its end tag are found by a single
// search on the name.
struct TagEntry {
    std::string_view name;
    THtmlSymbol start;
    THtmlSymbol end;  // hsUnknownTag where the tag has no end tag
};

// Searched in this order; the first 47 have end tags.
constexpr std::array<TagEntry, 62> TagTable{{
    {"HTML", hsHtml, hsHtmlEnd},         {"TITLE", hsTitle, hsTitleEnd},
    {"BODY", hsBody, hsBodyEnd},         {"HEAD", hsHead, hsHeadEnd},
    {"B", hsB, hsBEnd},                  {"I", hsI, hsIEnd},
    {"H", hsH, hsHEnd},                  {"EM", hsEm, hsEmEnd},
    {"STRONG", hsStrong, hsStrongEnd},   {"U", hsU, hsUEnd},
    {"CITE", hsCite, hsCiteEnd},         {"VAR", hsVar, hsVarEnd},
    {"TT", hsTt, hsTtEnd},               {"CODE", hsCode, hsCodeEnd},
    {"KBD", hsKbd, hsKbdEnd},            {"SAMP", hsSamp, hsSampEnd},
    {"OL", hsOl, hsOlEnd},               {"UL", hsUl, hsUlEnd},
    {"DIR", hsDir, hsDirEnd},            {"MENU", hsMenu, hsMenuEnd},
    {"DL", hsDl, hsDlEnd},               {"A", hsA, hsAEnd},
    {"ADDRESS", hsAddress, hsAddressEnd}, {"BLOCKQUOTE", hsBlockquote, hsBlockquoteEnd},
    {"PRE", hsPre, hsPreEnd},            {"CENTER", hsCenter, hsCenterEnd},
    {"TABLE", hsTable, hsTableEnd},      {"TD", hsTd, hsTdEnd},
    {"TH", hsTh, hsThEnd},               {"CAPTION", hsCaption, hsCaptionEnd},
    {"FORM", hsForm, hsFormEnd},         {"TEXTAREA", hsTextArea, hsTextAreaEnd},
    {"SELECT", hsSelect, hsSelectEnd},   {"OPTION", hsOption, hsOptionEnd},
    {"FONT", hsFont, hsFontEnd},         {"SUB", hsSub, hsSubEnd},
    {"SUP", hsSup, hsSupEnd},            {"BIG", hsBig, hsBigEnd},
    {"SMALL", hsSmall, hsSmallEnd},      {"P", hsP, hsPEnd},
    {"MAP", hsMap, hsMapEnd},            {"FRAMESET", hsFrameSet, hsFrameSetEnd},
    {"NOFRAMES", hsNoFrames, hsNoFramesEnd}, {"SCRIPT", hsScript, hsScriptEnd},
    {"DIV", hsDiv, hsDivEnd},            {"S", hsS, hsSEnd},
    {"STRIKE", hsStrike, hsStrikeEnd},
    {"LI", hsLi, hsUnknownTag},          {"BR", hsBr, hsUnknownTag},
    {"HR", hsHr, hsUnknownTag},          {"DD", hsDd, hsUnknownTag},
    {"DT", hsDt, hsUnknownTag},          {"IMG", hsImg, hsUnknownTag},
    {"BASE", hsBase, hsUnknownTag},      {"TR", hsTr, hsUnknownTag},
    {"BUTTON", hsButton, hsUnknownTag},  {"INPUT", hsInput, hsUnknownTag},
    {"SELECTED", hsSelected, hsUnknownTag}, {"BASEFONT", hsBaseFont, hsUnknownTag},
    {"AREA", hsArea, hsUnknownTag},      {"FRAME", hsFrame, hsUnknownTag},
    {"PAGE", hsPage, hsUnknownTag},
}};

// An attribute name and its symbol; unlike a tag, an attribute has only one.
struct AttributeEntry {
    std::string_view name;
    THtmlSymbol symbol;
};

// VALUE stands twice, both times with the same symbol.
constexpr std::array<AttributeEntry, 49> AttributeTable{{
    {"HREF", hsHref},           {"NAME", hsName},           {"SRC", hsSrc},
    {"ALT", hsAlt},             {"ALIGN", hsAlign},         {"TEXT", hsText},
    {"BGCOLOR", hsBgColor},     {"LINK", hsLink},           {"BACKGROUND", hsBackground},
    {"COLSPAN", hsColSpan},     {"ROWSPAN", hsRowSpan},     {"BORDER", hsBorder},
    {"CELLPADDING", hsCellPadding}, {"CELLSPACING", hsCellSpacing}, {"VALIGN", hsVAlign},
    {"WIDTH", hsWidth},         {"START", hsStart},         {"VALUE", hsValue},
    {"TYPE", hsType},           {"CHECKBOX", hsCheckbox},   {"RADIO", hsRadio},
    {"METHOD", hsMethod},       {"ACTION", hsAction},       {"CHECKED", hsChecked},
    {"SIZE", hsSize},           {"MAXLENGTH", hsMaxLength}, {"COLS", hsCols},
    {"ROWS", hsRows},           {"MULTIPLE", hsMultiple},   {"VALUE", hsValue},
    {"SELECTED", hsSelected},   {"FACE", hsFace},           {"COLOR", hsColor},
    {"TRANSP", hsTransp},       {"CLEAR", hsClear},         {"ISMAP", hsIsMap},
    {"BORDERCOLOR", hsBorderColor}, {"USEMAP", hsUseMap},   {"SHAPE", hsShape},
    {"COORDS", hsCoords},       {"NOHREF", hsNoHref},       {"HEIGHT", hsHeight},
    {"PLAIN", hsPlain},         {"TARGET", hsTarget},       {"NORESIZE", hsNoResize},
    {"SCROLLING", hsScrolling}, {"HSPACE", hsHSpace},       {"LANGUAGE", hsLanguage},
    {"FRAMEBORDER", hsFrameBorder},
}};

// Built at compile time from the tables; Find yields a pointer into its table or null. SELECTED
// stands in both tables, as a tag and as an attribute, and each lookup sees only its own table.
constexpr TNameIndex TagIndex(TagTable);
constexpr TNameIndex AttributeIndex(AttributeTable);

// One flag per symbol, so the test is a single index and not a search. Every flag starts false,
// end symbols and hsUnknownTag included: for those, ReadTag still reads the attributes but
// discards them, and the list of the last collecting tag stays.
constexpr std::array<bool, HtmlSymbolCount> CollectingTags = [] {
    std::array<bool, HtmlSymbolCount> collecting{};
    for (THtmlSymbol tag : {hsBody, hsP, hsBr, hsH, hsHr, hsBase, hsOl, hsUl, hsImg, hsA, hsTable, hsTd, hsTr, hsTh,
                            hsCaption, hsInput, hsForm, hsTextArea, hsSelect, hsOption, hsFont, hsBaseFont, hsMap,
                            hsArea, hsFrameSet, hsFrame, hsScript, hsDiv, hsLi}) {
        collecting[tag] = true;
    }
    return collecting;
}();

}  // namespace

// Example: "H" with endTag gives hsHEnd; "LI" with endTag finds its entry, but that entry's end is
// hsUnknownTag; "XYZ" finds no entry. The table holds only upper-case names, so a lower-case name
// is never found.
THtmlSymbol LookupTag(std::string_view upperName, bool endTag) {
    const TagEntry* entry = TagIndex.Find(upperName);
    if (!entry) return hsUnknownTag;
    return endTag ? entry->end : entry->start;
}

// Both VALUE entries carry hsValue, so whichever one the index finds gives the same answer.
THtmlSymbol LookupAttribute(std::string_view upperName) {
    const AttributeEntry* entry = AttributeIndex.Find(upperName);
    return entry ? entry->symbol : hsUnknownAttr;
}

// The symbol indexes the array directly, so it must be below HtmlSymbolCount.
bool CollectsAttributes(THtmlSymbol tag) { return CollectingTags[tag]; }

}  // namespace tarnivel
