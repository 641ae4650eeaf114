// Forms and their controls: FORM, INPUT, SELECT with its options and TEXTAREA with its raw
// content.
#include <algorithm>

#include "html/document/forms/form_html_form.h"
#include "html/document/forms/form_list_controls.h"
#include "html/document/forms/form_text_area.h"
#include "html/document/model/section_list.h"
#include "html/document/model/url_target.h"
#include "html/document/text/font_run.h"
#include "html/images/image_in_document.h"
#include "html/reader/builder/html_parser.h"
#include "html/reader/builder/tag_attributes.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

constexpr unsigned char CR = 0x0D;
constexpr std::size_t MaxOptionBytes = 80;
constexpr std::size_t TextAreaRun = 100;

void AppendCut(std::string& text, std::string_view more, std::size_t limit) {
    if (text.size() < limit) text.append(more.substr(0, limit - text.size()));
}

bool IsTextAreaEnd(std::string_view text) {
    constexpr std::string_view end = "</textarea";
    if (text.size() != end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (LowerAscii(text[i]) != end[i]) return false;
    return true;
}

FormElement ElementFor(THtmlSymbol symbol) {
    if (symbol == hsSelect) return FormElement::Select;
    if (symbol == hsTextArea) return FormElement::TextArea;
    return FormElement::Input;
}

}  // namespace

void THtmlParser::OpenFormTag() {
    const FormAttributes attributes = ReadFormAttributes(scanner_.Attributes);
    openForm_ = &ThtmlForm::Create(document_, &attributes);
}

// Controls outside any FORM join an implicit form, which stays current until the next FORM tag.
ThtmlForm& THtmlParser::CurrentForm() {
    if (!openForm_) openForm_ = &ThtmlForm::Create(document_);
    return *openForm_;
}

void THtmlParser::InsertControlTag(int level) {
    const THtmlSymbol symbol = scanner_.CurSymbol;
    EnsureSection(level);
    TFormControlObj& control = InsertFormControl(*currentSection_, CurrentForm(), ElementFor(symbol),
                                                 ReadControlAttributes(scanner_.Attributes), currentCell_);
    placedControls_.push_back({currentSection_.get(), &control});
    if (PlacementOf(control.Kind()) == ControlPlacement::Image) {
        auto image = std::make_unique<ImageInDocument<TSectionList, TFontObj, TUrlTarget>>(
            ReadImageAttributes(scanner_.Attributes), extras_ ? extras_->Images : nullptr);
        image->OwnerCell = currentCell_;
        image->SetImageControl(&control);
        currentSection_->InsertImage(std::move(image));
    }
    if (symbol == hsSelect) ParseSelect(dynamic_cast<TListBoxFormControlObj*>(&control));
    if (symbol == hsTextArea) ParseTextArea(dynamic_cast<TTextAreaFormControlObj*>(&control));
}

// A section destroyed before it reached the document takes its controls along: nothing may be
// submitted, sized or placed for a control the page no longer shows.
void THtmlParser::DropControlsOf(const TSection* section) {
    if (!section) return;
    for (const PlacedControl& placed : placedControls_) {
        if (placed.Section != section) continue;
        TFormControlObj* control = placed.Control;
        ThtmlForm& form = control->Form;
        std::erase(document_.AllControls, static_cast<InlineControl*>(control));
        if (control->Kind() != FormControlKind::Hidden) --form.VisibleControlCount;
        std::erase_if(form.Controls, [control](const auto& owned) { return owned.get() == control; });
    }
    std::erase_if(placedControls_, [section](const PlacedControl& placed) { return placed.Section == section; });
}

// Options are added when the next one begins or the list ends; option texts never reach the
// document's text. Leaves on </SELECT> or the end of the input.
void THtmlParser::ParseSelect(TListBoxFormControlObj* control) {
    std::string text;
    std::optional<std::string> value;
    bool selected = false;
    bool open = false;
    auto addOpenOption = [&] {
        text = TrimControls(text);
        if (open && !text.empty() && control) control->AddOption(text, value, selected);
    };
    scanner_.NextSymbol();
    while (scanner_.CurSymbol != hsSelectEnd && scanner_.CurSymbol != hsEndOfInput) {
        const THtmlSymbol symbol = scanner_.CurSymbol;
        if (symbol == hsText) {
            if (open) AppendCut(text, scanner_.TokenText.View(), MaxOptionBytes);
        } else if (symbol == hsOption || symbol == hsOptionEnd) {
            addOpenOption();
            text.clear();
            value.reset();
            selected = false;
            open = symbol == hsOption;
            if (open) {
                selected = FindAttribute(scanner_.Attributes, hsSelected) != nullptr;
                if (const TAttribute* given = FindAttribute(scanner_.Attributes, hsValue))
                    value = given->Text.substr(0, MaxOptionBytes);
            }
        }
        scanner_.NextSymbol();
    }
    addOpenOption();
    if (control) control->ResetControl();
}

// One token of TEXTAREA content into TokenText: hsLineEnd at a line end, hsTextAreaEnd at
// "</textarea" in any case, hsEndOfInput at the end, else hsText kept exactly as written.
void THtmlParser::NextTextAreaToken() {
    scanner_.TokenText.Clear();
    const unsigned char c = scanner_.CurChar;
    if (scanner_.AtEnd()) {
        scanner_.CurSymbol = hsEndOfInput;
    } else if (c == CR) {
        scanner_.CurSymbol = hsLineEnd;
        scanner_.NextChar();
    } else if (c == '<') {
        scanner_.TokenText.Append('<');
        scanner_.NextChar();
        // A longer tag cannot be the end tag; its rest arrives as the next token, unchanged.
        while (scanner_.TokenText.Size() < TextAreaRun && !scanner_.AtEnd() && scanner_.CurChar != ' ' &&
               scanner_.CurChar != '\t' && scanner_.CurChar != CR && scanner_.CurChar != '>') {
            scanner_.TokenText.Append(static_cast<char>(scanner_.CurChar));
            scanner_.NextChar();
        }
        scanner_.CurSymbol = IsTextAreaEnd(scanner_.TokenText.View()) ? hsTextAreaEnd : hsText;
    } else {
        while (scanner_.TokenText.Size() < TextAreaRun && !scanner_.AtEnd() && scanner_.CurChar != CR &&
               scanner_.CurChar != '<') {
            scanner_.TokenText.Append(static_cast<char>(scanner_.CurChar));
            scanner_.NextChar();
        }
        scanner_.CurSymbol = hsText;
    }
}

// The content is raw: no white-space collapsing, no references, no tags but its end tag.
void THtmlParser::ParseTextArea(TTextAreaFormControlObj* control) {
    std::string line;
    for (NextTextAreaToken(); scanner_.CurSymbol != hsTextAreaEnd && scanner_.CurSymbol != hsEndOfInput;
         NextTextAreaToken()) {
        if (scanner_.CurSymbol == hsLineEnd) {
            if (control) control->AddLine(line);
            line.clear();
        } else {
            line.append(scanner_.TokenText.View());
        }
    }
    while (!scanner_.AtEnd() && scanner_.CurChar != '>') scanner_.NextChar();
    scanner_.NextChar();
    if (!line.empty() && control) control->AddLine(line);
    if (control) control->ResetControl();
}

}  // namespace tarnivel
