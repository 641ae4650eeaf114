/*
 * Builds HTML forms and their controls and runs what they do. Create stores a new form in the
 * document's form list and returns a reference to it. CreateControl picks a control class from the
 * element and its attributes, and AddControl gives the form ownership of the control while listing
 * a plain pointer to it in the document's AllControls. Submitting walks the controls in creation
 * order, asking each for numbered "name=value" texts until it says stop, then hands them to the
 * document host. Radio clicks and key presses come back to the form, so it can uncheck a named
 * group or submit a lone one-line edit on Enter.
 */
#include "html/document/forms/form_html_form.h"

#include "html/document/forms/form_input_controls.h"
#include "html/document/forms/form_list_controls.h"
#include "html/document/forms/form_text_area.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"

namespace tarnivel {

ThtmlForm& ThtmlForm::Create(TSectionList& document, const FormAttributes* attributes) {
    auto form = std::make_shared<ThtmlForm>(document, attributes);
    // The reference is taken before the move, because `form` is empty afterwards. The form itself
    // stays at the same heap address while the document's list holds it.
    ThtmlForm& created = *form;
    document.DocumentForms.push_back(std::move(form));
    return created;
}

ThtmlForm::ThtmlForm(TSectionList& document, const FormAttributes* attributes) : Document(document) {
    if (!attributes) return;
    // A given method is cut to MaxMethodLength characters and kept as written: "post" stays
    // "post", while "DELETE" becomes "DELE". With no Method attribute the default "Get" remains.
    if (attributes->Method) Method = attributes->Method->substr(0, MaxMethodLength);
    Action = attributes->Action;
}

TFormControlObj& ThtmlForm::AddControl(std::unique_ptr<TFormControlObj> control) {
    // The reference is taken before the unique_ptr is moved into Controls. The document's
    // AllControls gets a non-owning pointer, which stays usable only while this form holds the
    // control.
    TFormControlObj& added = *control;
    // Only non-hidden controls are counted. ControlKeyDown relies on this count to decide whether
    // Enter submits.
    if (added.Kind() != FormControlKind::Hidden) ++VisibleControlCount;
    Controls.push_back(std::move(control));
    Document.AllControls.push_back(&added);
    return added;
}

TFormControlObj& ThtmlForm::CreateControl(FormElement element, const ControlAttributes& attributes, TCell* cell) {
    TSectionList& doc = Document;
    switch (ControlKindFor(element, attributes)) {
        case FormControlKind::Button:
            // The last argument is isReset, so any normalized type other than "submit" (for
            // example "reset") makes a reset button.
            return AddControl(std::make_unique<TButtonFormControlObj>(doc, *this, attributes,
                                                                      NormalizedType(attributes.Type) != "submit"));
        case FormControlKind::CheckBox:
            return AddControl(std::make_unique<TCheckBoxFormControlObj>(doc, *this, attributes));
        case FormControlKind::RadioButton:
            return AddControl(std::make_unique<TRadioButtonFormControlObj>(doc, *this, attributes, cell));
        case FormControlKind::Hidden:
            return AddControl(std::make_unique<THiddenFormControlObj>(doc, *this, attributes));
        case FormControlKind::Image:
            return AddControl(std::make_unique<TImageFormControlObj>(doc, *this, attributes));
        case FormControlKind::ListBox:
            return AddControl(std::make_unique<TListBoxFormControlObj>(doc, *this, attributes));
        case FormControlKind::Combo:
            return AddControl(std::make_unique<TComboFormControlObj>(doc, *this, attributes));
        case FormControlKind::TextArea:
            return AddControl(std::make_unique<TTextAreaFormControlObj>(doc, *this, attributes));
        case FormControlKind::Edit:
            break;
    }
    // Edit, and any kind the switch does not return for, ends here as a one-line edit box.
    return AddControl(std::make_unique<TEditFormControlObj>(doc, *this, attributes));
}

void ThtmlForm::ResetForm() {
    for (const auto& control : Controls) control->ResetControl();
}

void ThtmlForm::SubmitControls(const std::optional<std::string>& extra) {
    // With no submission handler, no control is even asked for its texts.
    if (!Document.Host().TakesSubmissions()) return;
    std::vector<std::string> results;
    std::string text;
    for (const auto& control : Controls) {
        // Each control is asked for index 0, 1, 2… until GetSubmission returns false. Empty texts,
        // such as an unchosen list item, are skipped, but the index still advances. Clearing
        // `text` keeps a control that leaves it untouched from repeating the previous text.
        for (int index = 0; control->GetSubmission(index, text); ++index) {
            if (!text.empty()) results.push_back(text);
            text.clear();
        }
    }
    // `extra` always comes after every control's texts.
    if (extra) results.push_back(*extra);
    // The host gets copies: it may clear the document, and this form with it.
    DocumentHost& host = Document.Host();
    const std::string action = Action;
    const std::string method = Method;
    host.SubmitForm(action, method, std::move(results));
}

void ThtmlForm::UncheckRadioGroup(const TRadioButtonFormControlObj& clicked) {
    for (const auto& control : Controls) {
        // The clicked button and controls of other kinds are passed over.
        if (control.get() == &clicked || control->Kind() != FormControlKind::RadioButton) continue;
        // The cast rests on the Kind check just above.
        auto& radio = static_cast<TRadioButtonFormControlObj&>(*control);
        if (SameNameIgnoringCase(radio.Name, clicked.Name)) radio.Uncheck();
    }
}

void ThtmlForm::ControlKeyDown(int key, bool oneLine) {
    // Enter submits only from a one-line edit (text areas pass false), and only when the form has
    // exactly one non-hidden control.
    if (key == KeyEnter && oneLine && VisibleControlCount == 1) {
        SubmitControls();
    } else if (key >= KeyPageUp && key <= KeyHome) {
        // The control still handles the key itself; the viewer scrolls as well.
        if (ChildControlHost* surface = Document.Host().ControlSurface()) surface->postKeyToViewer(key);
    }
}

TFormControlObj& InsertFormControl(TSection& section, ThtmlForm& form, FormElement element,
                                   const ControlAttributes& attributes, TCell* cell) {
    TFormControlObj& control = form.CreateControl(element, attributes, cell);
    // Only controls placed as a marker are written into the section's text here; any other
    // placement adds nothing to the section.
    if (PlacementOf(control.Kind()) == ControlPlacement::Marker) section.InsertControl(control);
    return control;
}

}  // namespace tarnivel
