#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "html/document/forms/form_control.h"

namespace tarnivel {

// TEXTAREA: a multi-line edit with both scroll bars.
class TTextAreaFormControlObj : public TFormControlObj {
public:
    static constexpr int DefaultRows = 5;
    static constexpr int DefaultCols = 30;

    TTextAreaFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes);

    int TextRows = DefaultRows;
    int TextCols = DefaultCols;
    std::vector<std::string> InitialLines;

    // The reader adds each line of the element's content, then resets the control once.
    void AddLine(std::string_view line) { InitialLines.emplace_back(line); }

    FormControlKind Kind() const override { return FormControlKind::TextArea; }
    void ResetControl() override;
    bool GetSubmission(int index, std::string& text) override;
    void SizeControl(Canvas& canvas) override;
    void DrawForPrint(Canvas& canvas, int x, int y) override;

protected:
    void WindowKeyDown(int key) override;
};

}  // namespace tarnivel
