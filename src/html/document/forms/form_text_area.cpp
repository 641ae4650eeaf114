/*
 * Implements TEXTAREA as a memo window. Rows and columns come from the attributes or default to 5
 * × 30. The reader's initial lines are written back on every reset. Each window line is submitted
 * as its own "name=line" text. Keys go to the form with oneLine false, so Enter never submits from
 * here.
 */
#include "html/document/forms/form_text_area.h"

#include <algorithm>

#include "html/document/forms/form_html_form.h"

namespace tarnivel {

TTextAreaFormControlObj::TTextAreaFormControlObj(TSectionList& document, ThtmlForm& form,
                                                 const ControlAttributes& attributes)
    : TFormControlObj(document, form, attributes),
      TextRows(attributes.Rows.value_or(DefaultRows)),
      TextCols(attributes.Cols.value_or(DefaultCols)) {
    // 200 × 80 is only the starting size; SizeControl replaces it.
    ChildControl& window = CreateWindow(ChildControlKind::Memo, 200, 80);
    window.setFont(FixedControlFont());
}

void TTextAreaFormControlObj::ResetControl() {
    ChildControl& window = *WindowControl();
    window.setLines(InitialLines);
    // Reset also puts the caret back at the start of the text.
    window.setSelection(0, 0);
}

bool TTextAreaFormControlObj::GetSubmission(int index, std::string& text) {
    const ChildControl& window = *WindowControl();
    if (index < 0 || index >= window.lineCount()) return false;
    // Every line gives a text, including an empty line, which still submits "Name=" because that
    // text is not empty.
    text = Name + "=" + window.line(index);
    return true;
}

void TTextAreaFormControlObj::SizeControl(Canvas& canvas) {
    const Letter a = MeasureInWindowFont(canvas);
    // Width is letter width × columns + 5: 8-pixel letters and 30 columns give 245. Height is
    // letter height × rows + 5.
    ResizeClient(static_cast<long long>(a.width) * TextCols + 5, static_cast<long long>(a.height) * TextRows + 5);
}

void TTextAreaFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    const ChildControl& window = *WindowControl();
    // At most TextRows lines are printed. A negative row count prints none.
    DrawPrintedRows(canvas, x, y, std::min(window.lineCount(), std::max(0, TextRows)),
                    [&](int i) { return window.line(i); });
}

void TTextAreaFormControlObj::WindowKeyDown(int key) { Form.ControlKeyDown(key, false); }

}  // namespace tarnivel
