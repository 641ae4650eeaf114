/*
 * Reads tag attribute lists into the attribute records that tables, images, areas, forms and
 * controls take. Each Read function looks up the attributes it knows through small helpers for
 * text, number, presence and colour, plus WIDTH with its percent flag. An absent attribute leaves
 * its field empty, or false for flags, and a colour that ParseColor rejects counts as absent.
 */
#include "html/reader/builder/tag_attributes.h"

#include "html/reader/builder/colour_parser.h"
#include "platform/colour.h"

namespace tarnivel {
namespace {

// The text of a present attribute, even when empty; nullopt only when the attribute is missing.
std::optional<std::string> TextOf(const TAttributeList& attributes, THtmlSymbol symbol) {
    if (const TAttribute* found = FindAttribute(attributes, symbol)) return found->Text;
    return std::nullopt;
}

// The attribute's Number as the scanner read it, taken whenever the attribute is present, whatever
// its text.
std::optional<int> NumberOf(const TAttributeList& attributes, THtmlSymbol symbol) {
    if (const TAttribute* found = FindAttribute(attributes, symbol)) return found->Number;
    return std::nullopt;
}

// Presence alone, for value-less attributes such as ISMAP, CHECKED or MULTIPLE.
bool Has(const TAttributeList& attributes, THtmlSymbol symbol) { return FindAttribute(attributes, symbol) != nullptr; }

// Colours written in a page are palette-relative.
std::optional<TColor> ColourOf(const TAttributeList& attributes, THtmlSymbol symbol) {
    // A present but unreadable colour yields nullopt just as a missing one does; PaletteRelative
    // is or-ed in here because ParseColor returns the plain colour.
    const TAttribute* found = FindAttribute(attributes, symbol);
    TColor colour = 0;
    if (!found || !ParseColor(found->Text, colour)) return std::nullopt;
    return colour | PaletteRelative;
}

// WIDTH as a number, and whether it was written with a percent sign.
std::optional<int> WidthOf(const TAttributeList& attributes, bool& percent) {
    const TAttribute* found = FindAttribute(attributes, hsWidth);
    // percent is written on every call, false when WIDTH is absent, so the record's flag never
    // keeps a stale value; WIDTH="50%" sets it.
    percent = found && found->Text.find('%') != std::string::npos;
    if (!found) return std::nullopt;
    return found->Number;
}

}  // namespace

TableAttributes ReadTableAttributes(const TAttributeList& attributes) {
    TableAttributes result;
    result.Align = TextOf(attributes, hsAlign);
    result.BgColor = ColourOf(attributes, hsBgColor);
    result.Border = NumberOf(attributes, hsBorder);
    result.CellPadding = NumberOf(attributes, hsCellPadding);
    result.CellSpacing = NumberOf(attributes, hsCellSpacing);
    // WidthPercent is filled by the same call that reads Width.
    result.Width = WidthOf(attributes, result.WidthPercent);
    result.BorderColor = ColourOf(attributes, hsBorderColor);
    result.HSpace = NumberOf(attributes, hsHSpace);
    return result;
}

TableRowAttributes ReadTableRowAttributes(const TAttributeList& attributes) {
    TableRowAttributes result;
    result.BgColor = ColourOf(attributes, hsBgColor);
    return result;
}

TableCellAttributes ReadTableCellAttributes(const TAttributeList& attributes) {
    TableCellAttributes result;
    result.BgColor = ColourOf(attributes, hsBgColor);
    result.ColSpan = NumberOf(attributes, hsColSpan);
    result.RowSpan = NumberOf(attributes, hsRowSpan);
    result.Width = WidthOf(attributes, result.WidthPercent);
    result.Height = NumberOf(attributes, hsHeight);
    return result;
}

ImageAttributes ReadImageAttributes(const TAttributeList& attributes) {
    ImageAttributes result;
    result.Src = TextOf(attributes, hsSrc);
    result.Alt = TextOf(attributes, hsAlt);
    result.Align = TextOf(attributes, hsAlign);
    result.Border = NumberOf(attributes, hsBorder);
    result.Width = WidthOf(attributes, result.WidthPercent);
    result.Height = NumberOf(attributes, hsHeight);
    result.HSpace = NumberOf(attributes, hsHSpace);
    result.Transp = Has(attributes, hsTransp);
    result.IsMap = Has(attributes, hsIsMap);
    result.UseMap = TextOf(attributes, hsUseMap);
    return result;
}

AreaAttributes ReadAreaAttributes(const TAttributeList& attributes) {
    AreaAttributes result;
    result.Href = TextOf(attributes, hsHref);
    result.NoHref = Has(attributes, hsNoHref);
    result.Target = TextOf(attributes, hsTarget);
    result.Shape = TextOf(attributes, hsShape);
    result.Coords = TextOf(attributes, hsCoords);
    return result;
}

FormAttributes ReadFormAttributes(const TAttributeList& attributes) {
    FormAttributes result;
    result.Method = TextOf(attributes, hsMethod);
    // Action falls back to an empty string, so a missing ACTION and ACTION="" read the same;
    // Method stays optional.
    result.Action = TextOf(attributes, hsAction).value_or(std::string());
    return result;
}

ControlAttributes ReadControlAttributes(const TAttributeList& attributes) {
    ControlAttributes result;
    // Type, Value and Name become empty strings when absent, while the numeric fields stay
    // optional so a missing SIZE differs from any number.
    result.Type = TextOf(attributes, hsType).value_or(std::string());
    result.Value = TextOf(attributes, hsValue).value_or(std::string());
    result.Name = TextOf(attributes, hsName).value_or(std::string());
    result.Size = NumberOf(attributes, hsSize);
    result.MaxLength = NumberOf(attributes, hsMaxLength);
    result.Rows = NumberOf(attributes, hsRows);
    result.Cols = NumberOf(attributes, hsCols);
    result.Checked = Has(attributes, hsChecked);
    result.Multiple = Has(attributes, hsMultiple);
    return result;
}

}  // namespace tarnivel
