/*
 * Checks which control kind each element and TYPE produce and the size each kind takes on the
 * fixed-metrics canvas. ControlKindFor maps element and attributes to a kind. SizeControl then
 * sets Width and Height from the font, SIZE, ROWS, COLS and the list's options. Other tests check
 * that huge attributes are clamped to MaxCoordinate, that a button caption is measured in the
 * page's encoding, and that hidden and image inputs create no window.
 */
#include <climits>

#include "form_fixture.h"
#include "html/document/model/coordinate_limits.h"

namespace tarnivel::testing {
namespace {

TEST(FormControlKind, ElementAndTypeChooseTheClass) {
    struct Case {
        FormElement element;
        ControlAttributes attributes;
        FormControlKind kind;
    };
    // TYPE is matched ignoring case. Unknown types, including "button", give an edit box. A SELECT
    // becomes a list box when SIZE is over 1 or MULTIPLE is set. A TEXTAREA ignores TYPE.
    const Case cases[] = {
        {FormElement::Input, {}, FormControlKind::Edit},
        {FormElement::Input, {.Type = "text"}, FormControlKind::Edit},
        {FormElement::Input, {.Type = "password"}, FormControlKind::Edit},
        {FormElement::Input, {.Type = "button"}, FormControlKind::Edit},
        {FormElement::Input, {.Type = "Submit"}, FormControlKind::Button},
        {FormElement::Input, {.Type = "RESET"}, FormControlKind::Button},
        {FormElement::Input, {.Type = "CheckBox"}, FormControlKind::CheckBox},
        {FormElement::Input, {.Type = "radio"}, FormControlKind::RadioButton},
        {FormElement::Input, {.Type = "hidden"}, FormControlKind::Hidden},
        {FormElement::Input, {.Type = "image"}, FormControlKind::Image},
        {FormElement::Input, {.Type = "checkboxcheckboxcheckbox"}, FormControlKind::Edit},
        {FormElement::Select, {}, FormControlKind::Combo},
        {FormElement::Select, {.Size = 1}, FormControlKind::Combo},
        {FormElement::Select, {.Size = 2}, FormControlKind::ListBox},
        {FormElement::Select, {.Size = 1, .Multiple = true}, FormControlKind::ListBox},
        {FormElement::TextArea, {.Type = "radio"}, FormControlKind::TextArea},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlKindFor(c.element, c.attributes), c.kind) << c.attributes.Type;
}

using FormSizing = FormTest;

// On the fixed-metrics canvas "A" is 8 wide and 16 high.
TEST_F(FormSizing, ControlsSizeFromTheirFontAndAttributes) {
    struct Case {
        const char* name;
        FormElement element;
        ControlAttributes attributes;
        int options;  // for SELECT
        int width;
        int height;
    };
    // Worked numbers: an edit box has 5 pixels beyond its characters. A list box is as wide as its
    // 6-byte option text plus 15 and shows at most 8 rows. An empty list box is 3 characters wide
    // and keeps one row. A drop-down adds 30 and is 20 high.
    const Case cases[] = {
        {"edit, 20 characters", FormElement::Input, {}, 0, 8 * 20 + 5, 20},
        {"edit, SIZE 5", FormElement::Input, {.Size = 5}, 0, 8 * 5 + 5, 20},
        {"submit button", FormElement::Input, {.Type = "submit"}, 0, 8 * 6 + 20, 16 + 8},
        {"check box", FormElement::Input, {.Type = "checkbox"}, 0, 13, 13},
        {"radio button", FormElement::Input, {.Type = "radio"}, 0, 13, 14},
        {"list box of 2 rows", FormElement::Select, {.Size = 2}, 5, 8 * 6 + 15, 2 * 16},
        {"list box of 12 options shows 8", FormElement::Select, {.Multiple = true}, 12, 8 * 6 + 15, 8 * 16},
        {"list box of 3 options", FormElement::Select, {.Multiple = true}, 3, 8 * 6 + 15, 3 * 16},
        {"empty list box keeps a row", FormElement::Select, {.Multiple = true}, 0, 8 * 3 + 15, 16},
        {"list box with SIZE 0", FormElement::Select, {.Size = 0, .Multiple = true}, 2, 8 * 6 + 15, 2 * 16},
        {"drop-down list", FormElement::Select, {}, 4, 8 * 6 + 30, 20},
        {"text area", FormElement::TextArea, {}, 0, 8 * 30 + 5, 16 * 5 + 5},
        {"text area 2 x 10", FormElement::TextArea, {.Rows = 2, .Cols = 10}, 0, 8 * 10 + 5, 16 * 2 + 5},
        {"negative columns", FormElement::TextArea, {.Rows = -3, .Cols = -10}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormControlObj& control = add(form(), c.element, c.attributes);
        // Options are added only to list controls, so the options count is ignored for the other
        // kinds.
        if (auto* list = dynamic_cast<TListBoxFormControlObj*>(&control))
            for (int i = 0; i < c.options; ++i) list->AddOption("option", std::nullopt, false);
        control.SizeControl(canvas);
        EXPECT_EQ(control.Width(), c.width);
        EXPECT_EQ(control.Height(), c.height);
    }
}

// A caption is the page's text: 上一页 is three wide characters in a UTF-8 page, not nine bytes
// read as code page 936 pairs.
TEST_F(FormSizing, ButtonCaptionIsMeasuredInThePageEncoding) {
    document.Encoding = PageEncoding::Utf8;
    TFormControlObj& button =
        input(form(), {.Type = "submit", .Value = "\xE4\xB8\x8A\xE4\xB8\x80\xE9\xA1\xB5"});
    button.SizeControl(canvas);
    // Each of the three characters takes DoubleByteWidth, and the button adds 20, as it does for a
    // Latin caption.
    EXPECT_EQ(button.Width(), 3 * FixedMetricsCanvas::DoubleByteWidth + 20);
}

TEST_F(FormSizing, HugeSizesStayWithinTheCoordinateBound) {
    ThtmlForm& f = form();
    TFormControlObj* controls[] = {
        &input(f, {.Size = INT_MAX}),
        &add(f, FormElement::Select, {.Size = INT_MAX}),
        &add(f, FormElement::TextArea, {.Rows = INT_MAX, .Cols = INT_MAX}),
    };
    // INT_MAX attributes must not overflow the size. Each side stays positive and at most
    // MaxCoordinate.
    for (TFormControlObj* control : controls) {
        control->SizeControl(canvas);
        EXPECT_GT(control->Width(), 0);
        EXPECT_LE(control->Width(), MaxCoordinate);
        EXPECT_GT(control->Height(), 0);
        EXPECT_LE(control->Height(), MaxCoordinate);
    }
}

TEST_F(FormSizing, HiddenAndImageControlsTakeNoWindow) {
    ThtmlForm& f = form();
    const int before = host.created;
    TFormControlObj& hidden = input(f, {.Type = "hidden"});
    TFormControlObj& image = input(f, {.Type = "image"});
    // No window was created for either control, yet both join AllControls. Only the image one
    // counts in VisibleControlCount.
    EXPECT_EQ(host.created, before);
    EXPECT_EQ(PlacementOf(hidden.Kind()), ControlPlacement::None);
    EXPECT_EQ(PlacementOf(image.Kind()), ControlPlacement::Image);
    EXPECT_EQ(f.VisibleControlCount, 1);
    EXPECT_EQ(document.AllControls.size(), 2u);
}

}  // namespace
}  // namespace tarnivel::testing
