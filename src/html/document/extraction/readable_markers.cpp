/*
 * Turns list items, images and form controls into plain-text markers. List numbers become
 * decimals, letters or Roman numerals with a trailing dot, and bullets follow nesting depth. Image
 * alt text and control values go in square brackets. Each entry point casts to a concrete type and
 * gives empty text when the cast fails or there is nothing to show.
 */
#include "html/document/extraction/readable_markers.h"

#include <array>

#include "html/document/forms/form_input_controls.h"
#include "html/document/forms/form_list_controls.h"
#include "html/document/forms/form_text_area.h"
#include "html/document/model/list_item.h"
#include "html/images/image_obj.h"

namespace tarnivel {
namespace {

// Bijective base 26 with no zero digit: 26 gives "z", and 27 gives 'a' from (27-1)%26, then 'a'
// again from the remaining 1, making "aa". Zero or below gives an empty string.
std::string Letters(int number, char first) {
    std::string text;
    for (; number > 0; number = (number - 1) / 26)
        text.insert(text.begin(), static_cast<char>(first + (number - 1) % 26));
    return text;
}

// Greedy subtraction from the largest step, with subtractive pairs as steps of their own: 1994
// takes M, CM, XC and IV to make MCMXCIV.
std::string Roman(int number, bool lowerCase) {
    struct Step {
        int value;
        const char* upper;
        const char* lower;
    };
    static constexpr std::array<Step, 13> Steps = {{{1000, "M", "m"},
                                                    {900, "CM", "cm"},
                                                    {500, "D", "d"},
                                                    {400, "CD", "cd"},
                                                    {100, "C", "c"},
                                                    {90, "XC", "xc"},
                                                    {50, "L", "l"},
                                                    {40, "XL", "xl"},
                                                    {10, "X", "x"},
                                                    {9, "IX", "ix"},
                                                    {5, "V", "v"},
                                                    {4, "IV", "iv"},
                                                    {1, "I", "i"}}};
    std::string text;
    for (const Step& step : Steps)
        for (; number >= step.value; number -= step.value) text += lowerCase ? step.lower : step.upper;
    return text;
}

std::string Bracketed(const std::string& text) { return "[" + text + "]"; }

constexpr int MaxEmptyFieldSpaces = 20;

}  // namespace

std::string ListNumberText(int number, char style) {
    std::string text;
    const bool letters = style == 'a' || style == 'A';
    const bool roman = style == 'i' || style == 'I';
    // Letters need a positive number and Roman numerals need 1 to 3999. Anything else, or any
    // other style character, falls back to decimal, so Roman 4000 gives "4000.".
    if (letters && number > 0)
        text = Letters(number, style);
    else if (roman && number > 0 && number < 4000)
        text = Roman(number, style == 'i');
    else
        text = std::to_string(number);
    return text + ".";
}

std::string ReadableListMarker(const TSection& section) {
    if (section.ItemKind == OrderedItem) {
        const auto* item = dynamic_cast<const TOListItem*>(&section);
        // An ordered item that is not a TOListItem is numbered in decimal.
        return ListNumberText(section.ItemNumber, item ? item->ListStyle : '1');
    }
    if (section.ItemKind != UnorderedItem) return {};
    if (const auto* item = dynamic_cast<const TUListItem*>(&section); item && item->Plain) return {};
    static constexpr std::array<const char*, 3> Bullets = {"*", "o", "+"};
    // Bullets cycle with depth: level 1 gives "*", 2 gives "o", 3 gives "+" and 4 gives "*" again.
    // Levels of 0 or below use "*".
    return Bullets[static_cast<std::size_t>(std::max(section.NestLevel - 1, 0)) % Bullets.size()];
}

std::string ReadableImageText(const InlineImage& image) {
    const auto* picture = dynamic_cast<const TImageObj*>(&image);
    if (!picture || !picture->AltText || picture->AltText->empty()) return {};
    return Bracketed(*picture->AltText);
}

std::vector<std::string> ReadableControlText(const InlineControl& control) {
    const auto* formControl = dynamic_cast<const TFormControlObj*>(&control);
    if (!formControl) return {};
    switch (formControl->Kind()) {
        case FormControlKind::Edit: {
            const auto& edit = static_cast<const TEditFormControlObj&>(*formControl);
            // An empty field shows the room it offers, up to a limit; a password shows as the
            // window shows it.
            if (edit.Value.empty()) {
                // A width of 30 gives 20 spaces; a negative width gives "[]".
                const int spaces = std::clamp(edit.SizeChars, 0, MaxEmptyFieldSpaces);
                return {Bracketed(std::string(static_cast<std::size_t>(spaces), ' '))};
            }
            // One '*' per byte of the value, so a multi-byte character shows as several.
            return {Bracketed(edit.IsPassword ? std::string(edit.Value.size(), '*') : edit.Value)};
        }
        case FormControlKind::Button:
            return {Bracketed(formControl->Value)};
        case FormControlKind::CheckBox:
            return {static_cast<const TCheckBoxFormControlObj&>(*formControl).InitiallyChecked ? "[x]" : "[ ]"};
        case FormControlKind::RadioButton:
            return {static_cast<const TRadioButtonFormControlObj&>(*formControl).InitiallyChecked ? "[x]" : "[ ]"};
        case FormControlKind::ListBox: {
            // Selected options are joined by ", " in list order; with none selected the result is
            // "[]".
            std::string chosen;
            for (const auto& option : static_cast<const TListBoxFormControlObj&>(*formControl).Options) {
                if (!option.Obj.Selected) continue;
                if (!chosen.empty()) chosen += ", ";
                chosen += option.Text;
            }
            return {Bracketed(chosen)};
        }
        case FormControlKind::Combo: {
            // A drop-down list shows its last selected option, or its first when none is.
            const auto& options = static_cast<const TComboFormControlObj&>(*formControl).Options;
            const std::string* shown = options.empty() ? nullptr : &options.front().Text;
            // A later selected option replaces an earlier one; an empty list gives "[]".
            for (const auto& option : options)
                if (option.Obj.Selected) shown = &option.Text;
            return {Bracketed(shown ? *shown : std::string())};
        }
        case FormControlKind::TextArea:
            // The lines come back as they are, unbracketed, one entry per line.
            return static_cast<const TTextAreaFormControlObj&>(*formControl).InitialLines;
        // Other control kinds add no text.
        default:
            return {};
    }
}

}  // namespace tarnivel
