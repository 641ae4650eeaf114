#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/document/forms/form_attributes.h"
#include "html/document/forms/form_control.h"

namespace tarnivel {

class TCell;
class TRadioButtonFormControlObj;
class TSection;
class TSectionList;

// One HTML form: where and how it submits, and its controls.
class ThtmlForm {
public:
    static constexpr size_t MaxMethodLength = 4;

    // A new form appended to the document's forms; without attributes an implicit form for
    // controls that stand outside any FORM element.
    static ThtmlForm& Create(TSectionList& document, const FormAttributes* attributes = nullptr);

    ThtmlForm(TSectionList& document, const FormAttributes* attributes);
    ThtmlForm(const ThtmlForm&) = delete;
    ThtmlForm& operator=(const ThtmlForm&) = delete;

    TSectionList& Document;
    std::string Method = "Get";  // as written, at most 4 characters
    std::string Action;
    std::vector<std::unique_ptr<TFormControlObj>> Controls;  // in creation order
    int VisibleControlCount = 0;                             // controls other than hidden ones

    // Takes the control, lists it in the document's controls and counts it when it is visible.
    TFormControlObj& AddControl(std::unique_ptr<TFormControlObj> control);
    // Makes the control the element and attributes ask for and adds it. `cell` is the flow of the
    // section the control stands in (a radio button takes its background).
    TFormControlObj& CreateControl(FormElement element, const ControlAttributes& attributes, TCell* cell = nullptr);

    void ResetForm();
    // Collects every control's "name=value" texts, then `extra`, and hands them with the action
    // and method to the document's submission handler; nothing happens without a handler.
    void SubmitControls(const std::optional<std::string>& extra = std::nullopt);
    // Unchecks every other radio button of this form whose name matches, ignoring case.
    void UncheckRadioGroup(const TRadioButtonFormControlObj& clicked);
    // A key pressed in an edit box (`oneLine`) or a multi-line edit.
    void ControlKeyDown(int key, bool oneLine);
};

// Makes a control in `form` and stands it at the end of the section's text: one ControlMarker
// byte for controls with a window, nothing for hidden ones. An image submit (PlacementOf gives
// Image) is left to the caller, who adds it as an inline image carrying the control.
TFormControlObj& InsertFormControl(TSection& section, ThtmlForm& form, FormElement element,
                                   const ControlAttributes& attributes, TCell* cell);

}  // namespace tarnivel
