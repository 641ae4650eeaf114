/*
 * Checks that controls return to the state their attributes describe, that lists pick their
 * current item from SELECTED options, and that new windows start from their attributes. The
 * fixture tests change each control through its headless window, then reset through a reset button
 * or ResetControl and read the windows back. The last test builds a form on a bare document with a
 * host but no viewer. It shows that submit and reset still go through each control's own window.
 */
#include <gmock/gmock.h>

#include "form_fixture.h"
#include "support/fake_document_host.h"

namespace tarnivel::testing {
namespace {

using ::testing::ElementsAre;

using FormReset = FormTest;

TEST_F(FormReset, ResetButtonRestoresEveryControl) {
    ThtmlForm& f = form();
    auto& text = input(f, {.Value = "start", .Name = "q"});
    auto& check = input(f, {.Type = "checkbox", .Name = "c", .Checked = true});
    auto& radio = input<TRadioButtonFormControlObj>(f, {.Type = "radio", .Name = "r"});
    auto& area = add<TTextAreaFormControlObj>(f, FormElement::TextArea, {.Name = "t"});
    area.AddLine("one");
    area.AddLine("two");
    area.ResetControl();
    auto& reset = input<TButtonFormControlObj>(f, {.Type = "reset"});

    // Every control is changed before the reset click, so each check below shows a real restore.
    window(text).simulateTyping("ed");
    window(check).simulateClick();
    window(radio).simulateClick();
    window(area).setText("changed");
    // A selection is set so the reset can be seen to collapse it to 0 and 0.
    window(area).setSelection(3, 2);
    window(reset).simulateClick();

    EXPECT_EQ(window(text).text(), "start");
    EXPECT_TRUE(window(check).checked());
    EXPECT_FALSE(radio.Checked());
    // The text area's lines are joined with "\r\n" when written back to its window.
    EXPECT_EQ(window(area).text(), "one\r\ntwo");
    EXPECT_EQ(window(area).selectionStart(), 0);
    EXPECT_EQ(window(area).selectionLength(), 0);
    // A reset button never submits.
    EXPECT_TRUE(submissions.empty());
}

TEST_F(FormReset, ListsChooseFromTheirSelectedOptions) {
    struct Case {
        const char* name;
        ControlAttributes attributes;
        std::vector<bool> selected;  // SELECTED of each option
        int current;
        std::vector<bool> chosen;  // multi-selection lists only
    };
    const Case cases[] = {
        {"drop-down, last selected wins", {}, {true, false, true}, 2, {}},
        {"drop-down, none selected", {}, {false, false, false}, 0, {}},
        {"drop-down, no options", {}, {}, -1, {}},
        {"single list, last selected wins", {.Size = 4}, {true, true, false}, 1, {}},
        {"single list, none selected", {.Size = 4}, {false, false, false}, 0, {}},
        {"multi list keeps each selection", {.Multiple = true}, {true, false, true}, 0, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& list = add<TListBoxFormControlObj>(form(), FormElement::Select, c.attributes);
        for (size_t i = 0; i < c.selected.size(); ++i)
            list.AddOption("opt" + std::to_string(i), std::nullopt, c.selected[i]);
        list.ResetControl();
        HeadlessControl& w = window(list);
        // Choosing the last option and scrolling to row 2 moves the list away from its reset
        // state. The second ResetControl must then restore both.
        if (!c.selected.empty()) w.simulateChoose(static_cast<int>(c.selected.size()) - 1);
        w.setTopItem(2);
        list.ResetControl();

        EXPECT_EQ(w.itemCount(), static_cast<int>(c.selected.size()));
        EXPECT_EQ(w.topItem(), 0);
        // Multi-selection lists are checked item by item, and the others by their one current
        // item.
        if (!c.chosen.empty()) {
            for (size_t i = 0; i < c.chosen.size(); ++i)
                EXPECT_EQ(w.itemSelected(static_cast<int>(i)), c.chosen[i]) << i;
        } else {
            EXPECT_EQ(w.currentItem(), c.current);
        }
    }
}

TEST_F(FormReset, WindowsStartFromTheirAttributes) {
    struct Case {
        ControlAttributes attributes;
        std::string caption;
    };
    const Case cases[] = {
        {{.Type = "submit"}, "Submit"},
        {{.Type = "reset"}, ""},
        {{.Type = "Reset", .Value = "Clear"}, "Clear"},
        {{.Type = "submit", .Value = "Go"}, "Go"},
    };
    for (const Case& c : cases) {
        auto& button = input<TButtonFormControlObj>(form(), c.attributes);
        EXPECT_EQ(window(button).text(), c.caption);
        EXPECT_EQ(button.Value, c.caption);
    }
    // Windows start out of sight, above the surface.
    auto& field = input(form(), {.Value = "v"});
    // Before any sizing, the window is 120 by 20 and sits at HiddenTop.
    EXPECT_EQ(window(field).bounds(), (Rect{0, TFormControlObj::HiddenTop, 120, TFormControlObj::HiddenTop + 20}));
    EXPECT_EQ(window(field).text(), "v");
    auto& password = input(form(), {.Type = "password", .Value = "abc", .MaxLength = 4});
    // One asterisk is shown per character. With MAXLENGTH 4, only the "d" of "defg" fits after
    // "abc".
    EXPECT_EQ(window(password).displayedText(), "***");
    window(password).simulateTyping("defg");
    EXPECT_EQ(window(password).text(), "abcd");
}

// Without a viewer (the conversion) the controls keep their state in windows of their own.
TEST(FormWithoutViewer, ControlsStillResetAndSubmit) {
    FakeDocumentHost host;
    TSectionList document;
    document.SetHost(&host);
    ThtmlForm& f = ThtmlForm::Create(document);
    TFormControlObj& field = f.CreateControl(FormElement::Input, {.Value = "v", .Name = "q"});
    ASSERT_TRUE(field.HasWindowControl());
    // Text set in the window is what gets submitted, and ResetForm restores it from the VALUE
    // attribute.
    field.WindowControl()->setText("typed");
    f.SubmitControls();
    ASSERT_EQ(host.submissions.size(), 1u);
    EXPECT_THAT(host.submissions[0].results, ElementsAre("q=typed"));
    f.ResetForm();
    EXPECT_EQ(field.WindowControl()->text(), "v");
    f.ControlKeyDown(KeyPageDown, true);  // no viewer to scroll: nothing happens
}

}  // namespace
}  // namespace tarnivel::testing
