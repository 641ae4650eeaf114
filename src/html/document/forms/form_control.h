#pragma once

#include <functional>
#include <memory>
#include <string>

#include "html/document/forms/form_attributes.h"
#include "html/document/model/inline_control.h"
#include "platform/child_control.h"

namespace tarnivel {

class TSectionList;
class ThtmlForm;

// One control of an HTML form: what it keeps from its attributes, its window (when it has one),
// its size, its printed picture, its reset and what it adds to a submission. Its form owns it;
// the document and the text section that shows it only refer to it.
class TFormControlObj : public InlineControl {
public:
    // Windows start this far above the surface, out of sight until a paint places them.
    static constexpr int HiddenTop = -400;

    TFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes);
    ~TFormControlObj() override;
    TFormControlObj(const TFormControlObj&) = delete;
    TFormControlObj& operator=(const TFormControlObj&) = delete;

    TSectionList& Document;
    ThtmlForm& Form;
    std::string Value;
    std::string Name;

    virtual FormControlKind Kind() const = 0;
    ChildControl* WindowControl() const { return window_.get(); }

    // ---- what every kind answers ----
    // Back to the state the attributes give.
    virtual void ResetControl() {}
    // The index-th "name=value" text of this control; false when there is no such entry. An
    // empty text is skipped by the form.
    virtual bool GetSubmission(int /*index*/, std::string& /*text*/) { return false; }
    void SizeControl(Canvas& /*canvas*/) override {}
    void DrawForPrint(Canvas& /*canvas*/, int /*x*/, int /*y*/) override {}

    // ---- as a text section sees it ----
    bool HasWindowControl() const override { return window_ != nullptr; }
    int Width() const override;
    int Height() const override;
    bool SitsOnBaseline() const override { return false; }
    void PlaceWindow(int x, int y) override;
    void HideWindow() override;

protected:
    // Makes the window on the document's surface, width x height, out of sight, with its
    // events routed to this control.
    ChildControl& CreateWindow(ChildControlKind kind, int width, int height);
    // A click on the window (buttons, check boxes, radio buttons).
    virtual void WindowClicked() {}
    // Every key pressed in the window.
    virtual void WindowKeyDown(int /*key*/) {}

    // Sizes the whole window, or its inside, held within 0 and the coordinate bound.
    void ResizeWindow(long long width, long long height);
    void ResizeClient(long long width, long long height);
    // Selects the window's font into the canvas and measures "A" in it.
    struct Letter {
        int width = 0;
        int height = 0;
        int ascent = 0;
    };
    Letter MeasureInWindowFont(Canvas& canvas) const;
    // The printed picture of a window that shows rows of text (lists, text areas): a sunken box
    // with `rows` rows from `rowText`, as many as fit.
    void DrawPrintedRows(Canvas& canvas, int x, int y, int rows, const std::function<std::string(int)>& rowText) const;

    // The font of buttons, check boxes and radio buttons.
    FontDescription DefaultControlFont() const;
    // The font of edits, lists and multi-line edits: the document's fixed-pitch face at 10 points.
    FontDescription FixedControlFont() const;

private:
    std::unique_ptr<ChildControl> window_;
};

// Case-insensitive comparison of names, where only a to z are folded.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace tarnivel
