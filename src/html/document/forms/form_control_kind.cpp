/*
 * Decides which control class a tag and its attributes make. SELECT gives a list box or a combo,
 * TEXTAREA a text area, and INPUT is chosen by its TYPE, lower-cased and cut to 20 characters.
 */
#include "html/document/forms/form_attributes.h"

namespace tarnivel {

namespace {
constexpr size_t MaxTypeLength = 20;
}

std::string NormalizedType(std::string_view type) {
    // The cut comes before lowering. A TYPE longer than 20 characters cannot match any known name.
    std::string lower(type.substr(0, MaxTypeLength));
    // Only ASCII letters are lowered.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

FormControlKind ControlKindFor(FormElement element, const ControlAttributes& attributes) {
    switch (element) {
        case FormElement::Select:
            // MULTIPLE or a SIZE above 1 gives a list box, so SIZE=3 does. An absent SIZE, 0 or 1
            // gives a combo.
            return attributes.Multiple || attributes.Size.value_or(0) > 1 ? FormControlKind::ListBox
                                                                          : FormControlKind::Combo;
        case FormElement::TextArea:
            return FormControlKind::TextArea;
        case FormElement::Input:
            break;
    }
    // Normalizing first lets "CheckBox" or "RADIO" match.
    const std::string type = NormalizedType(attributes.Type);
    if (type == "submit" || type == "reset") return FormControlKind::Button;
    if (type == "checkbox") return FormControlKind::CheckBox;
    if (type == "radio") return FormControlKind::RadioButton;
    if (type == "hidden") return FormControlKind::Hidden;
    if (type == "image") return FormControlKind::Image;
    // text, password, none and every unknown type
    return FormControlKind::Edit;
}

}  // namespace tarnivel
