#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivel {

// What the reader found on a FORM tag.
struct FormAttributes {
    std::optional<std::string> Method{};  // METHOD as written; none when absent
    std::string Action{};                 // ACTION; empty when absent
};

// The tag a form control comes from.
enum class FormElement : std::uint8_t { Input, Select, TextArea };

// What the reader found on an INPUT, SELECT or TEXTAREA tag; missing attributes stay empty.
struct ControlAttributes {
    std::string Type{};   // TYPE as written
    std::string Value{};  // VALUE
    std::string Name{};   // NAME
    std::optional<int> Size{};
    std::optional<int> MaxLength{};
    std::optional<int> Rows{};
    std::optional<int> Cols{};
    bool Checked = false;   // CHECKED present
    bool Multiple = false;  // MULTIPLE present
};

// The control class an element and its attributes make.
enum class FormControlKind : std::uint8_t {
    Edit,
    Button,  // submit or reset
    CheckBox,
    RadioButton,
    Hidden,
    Image,  // an inline image that submits the form when clicked
    ListBox,
    Combo,
    TextArea,
};

// TYPE as it is compared: lower-cased, at most 20 characters.
std::string NormalizedType(std::string_view type);
FormControlKind ControlKindFor(FormElement element, const ControlAttributes& attributes);

// How a control stands in its section's text.
enum class ControlPlacement : std::uint8_t {
    None,    // hidden: no byte
    Marker,  // one ControlMarker byte
    Image,   // an inline image (ImageMarker) that carries the control
};

constexpr ControlPlacement PlacementOf(FormControlKind kind) {
    if (kind == FormControlKind::Hidden) return ControlPlacement::None;
    if (kind == FormControlKind::Image) return ControlPlacement::Image;
    return ControlPlacement::Marker;
}

}  // namespace tarnivel
