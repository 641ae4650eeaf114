/*
 * Implements the submit and reset button, check box, radio button, hidden field and image submit
 * on top of TFormControlObj. The button, check box and radio button each make their window in the
 * constructor, fit it in SizeControl and draw a printed picture from its bounds and state in
 * DrawForPrint. Clicks go back to the owning form, which resets, submits or clears the radio
 * group. GetSubmission gives one "name=value" entry at index 0, except for the image submit, which
 * gives its x and y entries at indexes 0 and 1.
 */
#include "html/document/forms/form_html_form.h"
#include "html/document/forms/form_input_controls.h"
#include "html/document/forms/form_print_picture.h"
#include "html/document/model/cell.h"

namespace tarnivel {

// ---- submit and reset buttons ----

TButtonFormControlObj::TButtonFormControlObj(TSectionList& document, ThtmlForm& form,
                                             const ControlAttributes& attributes, bool isReset)
    : TFormControlObj(document, form, attributes), IsReset(isReset) {
    // A submit button with no VALUE gets the caption "Submit". A reset button with no VALUE keeps
    // an empty caption.
    if (!IsReset && Value.empty()) Value = "Submit";
    // The 75 x 25 size lasts only until SizeControl fits the window to the caption.
    ChildControl& window = CreateWindow(ChildControlKind::PushButton, 75, 25);
    window.setFont(DefaultControlFont());
    window.setText(Value);
}

void TButtonFormControlObj::SizeControl(Canvas& canvas) {
    const Letter a = MeasureInWindowFont(canvas);
    // Width is the caption's extent plus 20 and height the letter height plus 8, so a 40-pixel
    // caption in a 13-pixel font gives 60 x 21. The casts keep the sums from overflowing int
    // before ResizeWindow clamps them.
    ResizeWindow(static_cast<long long>(canvas.textExtent(Value)) + 20, static_cast<long long>(a.height) + 8);
}

void TButtonFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    const int width = Width();
    const int height = Height();
    DrawControlBox(canvas, x, y, width, height, false);
    // This selects the window's font into the canvas, so the textExtent below measures the caption
    // in the font it is shown in.
    const Letter a = MeasureInWindowFont(canvas);
    if (Value.empty()) return;
    // The caption is centred on both axes. The ascent is added to the centred top of the letter
    // box, so with height 21 and letter height 13 the top sits 4 below y.
    canvas.drawText(x + width / 2 - canvas.textExtent(Value) / 2, y + (height - a.height) / 2 + a.ascent, Value);
}

void TButtonFormControlObj::WindowClicked() {
    // A named submit button adds its own "name=value" to the submission. An unnamed one submits
    // only the other controls.
    if (IsReset)
        Form.ResetForm();
    else if (!Name.empty())
        Form.SubmitControls(Name + "=" + Value);
    else
        Form.SubmitControls();
}

// ---- check boxes ----

TCheckBoxFormControlObj::TCheckBoxFormControlObj(TSectionList& document, ThtmlForm& form,
                                                 const ControlAttributes& attributes)
    : TFormControlObj(document, form, attributes), InitiallyChecked(attributes.Checked) {
    // A check box with no VALUE submits "On" when checked.
    if (Value.empty()) Value = "On";
    ChildControl& window = CreateWindow(ChildControlKind::CheckBox, BoxSize, BoxSize);
    window.setFont(DefaultControlFont());
    window.setChecked(InitiallyChecked);
}

void TCheckBoxFormControlObj::ResetControl() { WindowControl()->setChecked(InitiallyChecked); }

bool TCheckBoxFormControlObj::GetSubmission(int index, std::string& text) {
    // The box gives an entry only at index 0 and only while checked, so an unchecked box adds
    // nothing.
    if (index != 0 || !WindowControl()->checked()) return false;
    text = Name + "=" + Value;
    return true;
}

// The size is fixed whatever the font, so the canvas goes unused.
void TCheckBoxFormControlObj::SizeControl(Canvas&) { ResizeWindow(BoxSize, BoxSize); }

void TCheckBoxFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    const int height = Height();
    DrawControlBox(canvas, x, y, Width(), height, true);
    if (!WindowControl()->checked()) return;
    const int yc = y + height / 2;
    // The tick is two segments: down from (x+3, yc) to (x+5, yc+2), then up to (x+9, yc-2),
    // centred on the box's height.
    canvas.drawLine({x + 3, yc}, {x + 5, yc + 2}, clBlack);
    canvas.drawLine({x + 5, yc + 2}, {x + 9, yc - 2}, clBlack);
}

// ---- radio buttons ----

TRadioButtonFormControlObj::TRadioButtonFormControlObj(TSectionList& document, ThtmlForm& form,
                                                       const ControlAttributes& attributes, TCell* ownerCell)
    : TFormControlObj(document, form, attributes), InitiallyChecked(attributes.Checked), OwnerCell(ownerCell) {
    ChildControl& window = CreateWindow(ChildControlKind::RadioButton, PanelWidth, PanelHeight);
    window.setFont(DefaultControlFont());
    window.setChecked(InitiallyChecked);
}

// The checked state is read from the window each time and not kept in this object.
bool TRadioButtonFormControlObj::Checked() const { return WindowControl()->checked(); }

void TRadioButtonFormControlObj::Uncheck() { WindowControl()->setChecked(false); }

void TRadioButtonFormControlObj::ResetControl() { WindowControl()->setChecked(InitiallyChecked); }

bool TRadioButtonFormControlObj::GetSubmission(int index, std::string& text) {
    if (index != 0 || !Checked()) return false;
    text = Name + "=" + Value;
    return true;
}

void TRadioButtonFormControlObj::SizeControl(Canvas&) { ResizeWindow(PanelWidth, PanelHeight); }

void TRadioButtonFormControlObj::PlaceWindow(int x, int y) {
    TFormControlObj::PlaceWindow(x, y);
    ChildControl* window = WindowControl();
    // The window takes the owning cell's background colour only when that cell has one. The
    // repaint shows both the move and the colour.
    if (OwnerCell && OwnerCell->HasOwnBackground) window->setBackgroundColour(OwnerCell->OwnBackground);
    window->repaint();
}

void TRadioButtonFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    constexpr int Disc = 14;
    // A 14-pixel white disc is drawn first and the rim over it. When checked, a 4-pixel black dot
    // goes at the centre, from x+5 to x+9.
    canvas.drawEllipse({x, y, x + Disc, y + Disc}, clWhite, clWhite, true);
    DrawRadioRim(canvas, x, y);
    if (Checked()) canvas.drawEllipse({x + 5, y + 5, x + 9, y + 9}, clBlack, clBlack, true);
}

// The form, given this button, decides which buttons of the group to clear.
void TRadioButtonFormControlObj::WindowClicked() { Form.UncheckRadioGroup(*this); }

// ---- hidden fields and image submits ----

bool THiddenFormControlObj::GetSubmission(int index, std::string& text) {
    // A hidden field always submits its "name=value" at index 0.
    if (index != 0) return false;
    text = Name + "=" + Value;
    return true;
}

// The position is only recorded here. ImageClick must follow before the click counts and the form
// is submitted.
void TImageFormControlObj::SetPendingClick(int x, int y) {
    PendingX = x;
    PendingY = y;
}

void TImageFormControlObj::ImageClick() {
    ClickX = PendingX;
    ClickY = PendingY;
    Form.SubmitControls();
}

bool TImageFormControlObj::GetSubmission(int index, std::string& text) {
    // A negative ClickX means no click is recorded, so nothing is submitted.
    if (ClickX < 0 || index > 1) return false;
    // With Name "go" and a click at (12, 7), the entries are "go.x=12" and "go.y=7". Unnamed, they
    // are "x=12" and "y=7".
    const std::string prefix = Name.empty() ? std::string() : Name + ".";
    if (index == 0) {
        text = prefix + "x=" + std::to_string(ClickX);
    } else {
        text = prefix + "y=" + std::to_string(ClickY);
        // ClickX is cleared once the y entry is given, so a later submission by another control
        // carries no coordinates.
        ClickX = -1;
    }
    return true;
}

}  // namespace tarnivel
