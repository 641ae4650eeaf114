#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/forms/form_control.h"

namespace tarnivel {

// One OPTION of a SELECT.
struct TOptionObj {
    std::optional<std::string> OptionValue{};  // VALUE, when the option had one
    bool Selected = false;                     // SELECTED present
};

// SELECT with MULTIPLE or with SIZE above 1: a list box.
class TListBoxFormControlObj : public TFormControlObj {
public:
    static constexpr int InitialLongestOption = 3;
    static constexpr int MaxDefaultRows = 8;

    TListBoxFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes);

    struct Option {
        std::string Text;
        TOptionObj Obj;
    };
    std::vector<Option> Options;
    int VisibleRows = -1;  // SIZE; -1 until settled from the number of options
    int LongestOption = InitialLongestOption;
    bool MultiSelect = false;

    // The reader adds the options in order, then resets the control once to fill its window.
    void AddOption(std::string_view text, std::optional<std::string> value, bool selected);

    FormControlKind Kind() const override { return FormControlKind::ListBox; }
    void ResetControl() override;
    bool GetSubmission(int index, std::string& text) override;
    void SizeControl(Canvas& canvas) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;

protected:
    // The list box and the drop-down list are made alike; the drop-down list swaps the window.
    TListBoxFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes,
                           ChildControlKind windowKind);
    // "name=value" of option i: its value, or its text when it has none.
    std::string OptionSubmission(int index) const;
};

// Any other SELECT: a drop-down list without typing.
class TComboFormControlObj : public TListBoxFormControlObj {
public:
    TComboFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes);

    FormControlKind Kind() const override { return FormControlKind::Combo; }
    void ResetControl() override;
    bool GetSubmission(int index, std::string& text) override;
    void SizeControl(Canvas& canvas) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;
};

// The font a drop-down list is measured with: the screen's default, with no font selected.
FontDescription ScreenDefaultFont();

}  // namespace tarnivel
