/*
 * Implements the single-line edit used for text, password and unknown INPUT types. The window
 * starts with VALUE, with its width set from SIZE in characters of the fixed font. Reset puts
 * VALUE back, a submission sends whatever the window holds now, and every key goes on to the form.
 */
#include "html/document/forms/form_html_form.h"
#include "html/document/forms/form_input_controls.h"
#include "html/document/forms/form_print_picture.h"

namespace tarnivel {

TEditFormControlObj::TEditFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes)
    : TFormControlObj(document, form, attributes),
      SizeChars(attributes.Size.value_or(DefaultSizeChars)),
      IsPassword(NormalizedType(attributes.Type) == "password") {
    ChildControl& window =
        CreateWindow(IsPassword ? ChildControlKind::Password : ChildControlKind::Edit, InitialWidth, FixedHeight);
    window.setFont(FixedControlFont());
    window.setText(Value);
    // MAXLENGTH is applied only when positive; otherwise the window's limit is left unset.
    if (attributes.MaxLength && *attributes.MaxLength > 0) window.setMaxLength(*attributes.MaxLength);
}

// Reset restores VALUE and drops whatever was typed.
void TEditFormControlObj::ResetControl() { WindowControl()->setText(Value); }

bool TEditFormControlObj::GetSubmission(int index, std::string& text) {
    if (index != 0) return false;
    // An edit always gives its entry, even when empty, as "name=".
    text = Name + "=" + WindowControl()->text();
    return true;
}

void TEditFormControlObj::SizeControl(Canvas& canvas) {
    const Letter a = MeasureInWindowFont(canvas);
    // The width is the width of "A" times SizeChars plus 5, so an 8-pixel letter with SIZE 20
    // gives 165. The height stays FixedHeight.
    ResizeWindow(static_cast<long long>(a.width) * SizeChars + 5, FixedHeight);
}

void TEditFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    const int width = Width();
    const int height = Height();
    DrawControlBox(canvas, x, y, width, height, true);
    const Letter a = MeasureInWindowFont(canvas);
    std::string text = WindowControl()->text();
    // A password is never put on paper.
    if (IsPassword) text.assign(text.size(), '*');
    // The text is clipped to the box and centred vertically.
    DrawTextClipped(canvas, {x + 4, y, x + width - 8, y + height}, x + 4, y + (height - a.height) / 2, a.ascent, text);
}

// Each key is passed on to the form with true.
void TEditFormControlObj::WindowKeyDown(int key) { Form.ControlKeyDown(key, true); }

}  // namespace tarnivel
