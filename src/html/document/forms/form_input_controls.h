#pragma once

#include <string>

#include "html/document/forms/form_control.h"

namespace tarnivel {

class TCell;

// INPUT of type text, password or any unknown type: a one-line edit box.
class TEditFormControlObj : public TFormControlObj {
public:
    static constexpr int DefaultSizeChars = 20;
    static constexpr int InitialWidth = 120;
    static constexpr int FixedHeight = 20;

    TEditFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes);

    int SizeChars = DefaultSizeChars;
    bool IsPassword = false;

    FormControlKind Kind() const override { return FormControlKind::Edit; }
    void ResetControl() override;
    bool GetSubmission(int index, std::string& text) override;
    void SizeControl(Canvas& canvas) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;

protected:
    void WindowKeyDown(int key) override;
};

// INPUT of type submit or reset: a push button captioned with its value.
class TButtonFormControlObj : public TFormControlObj {
public:
    TButtonFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes, bool isReset);

    bool IsReset = false;

    FormControlKind Kind() const override { return FormControlKind::Button; }
    void SizeControl(Canvas& canvas) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;

protected:
    void WindowClicked() override;
};

// INPUT of type checkbox.
class TCheckBoxFormControlObj : public TFormControlObj {
public:
    static constexpr int BoxSize = 13;

    TCheckBoxFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes);

    bool InitiallyChecked = false;

    FormControlKind Kind() const override { return FormControlKind::CheckBox; }
    bool SitsOnBaseline() const override { return true; }
    void ResetControl() override;
    bool GetSubmission(int index, std::string& text) override;
    void SizeControl(Canvas& canvas) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;
};

// INPUT of type radio: a radio button on a panel that takes its table cell's background.
class TRadioButtonFormControlObj : public TFormControlObj {
public:
    static constexpr int PanelWidth = 13;
    static constexpr int PanelHeight = 14;

    TRadioButtonFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes,
                               TCell* ownerCell);

    bool InitiallyChecked = false;
    TCell* OwnerCell = nullptr;  // the flow that holds the control's section

    FormControlKind Kind() const override { return FormControlKind::RadioButton; }
    bool SitsOnBaseline() const override { return true; }
    void ResetControl() override;
    bool GetSubmission(int index, std::string& text) override;
    void SizeControl(Canvas& canvas) override;
    void PlaceWindow(int x, int y) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;

    bool Checked() const;
    void Uncheck();

protected:
    void WindowClicked() override;
};

// INPUT of type hidden: submits its name and value, shows nothing.
class THiddenFormControlObj : public TFormControlObj {
public:
    using TFormControlObj::TFormControlObj;

    FormControlKind Kind() const override { return FormControlKind::Hidden; }
    bool GetSubmission(int index, std::string& text) override;
};

// INPUT of type image: an inline image that submits the form with the point clicked in it.
class TImageFormControlObj : public TFormControlObj {
public:
    using TFormControlObj::TFormControlObj;

    int ClickX = -1;  // -1: no click to submit
    int ClickY = 0;
    int PendingX = 0;  // set by the section's hit test, taken when the click completes
    int PendingY = 0;

    FormControlKind Kind() const override { return FormControlKind::Image; }
    void SetPendingClick(int x, int y) override;
    // The click on the image completed: submit the form with the pending point.
    void ImageClick();
    bool GetSubmission(int index, std::string& text) override;
};

}  // namespace tarnivel
