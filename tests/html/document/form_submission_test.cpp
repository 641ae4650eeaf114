/*
 * Checks what a form sends to the document host and when it sends it. Enter in a lone edit box
 * submits, paging keys are passed to the viewer, and METHOD is passed as written but cut to four
 * letters. Each control kind adds its name=value lines, named submit buttons add a line, and image
 * clicks are sent once. Radio groups match names ignoring case. The fixture records submissions
 * and posted keys, and submitted() gives the recorded lines compared below.
 */
#include <gmock/gmock.h>

#include "form_fixture.h"

namespace tarnivel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using FormSubmission = FormTest;

TEST_F(FormSubmission, EnterSubmitsOnlyALoneVisibleField) {
    struct Case {
        const char* name;
        bool withSubmitButton;
        bool withHidden;
        bool submits;
    };
    const Case cases[] = {
        {"lone text field", false, false, true},
        {"text field and submit button", true, false, false},
        {"hidden fields do not count", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        submissions.clear();
        ThtmlForm& f = form({.Method = "post", .Action = "find.cgi"});
        auto& field = input(f, {.Type = "text", .Value = "tea", .Name = "q"});
        if (c.withSubmitButton) input(f, {.Type = "submit"});
        if (c.withHidden) input(f, {.Type = "hidden", .Value = "1", .Name = "h"});
        window(field).simulateKey(KeyEnter);
        ASSERT_EQ(submissions.size(), c.submits ? 1u : 0u);
        if (c.submits) {
            EXPECT_EQ(submissions[0].action, "find.cgi");
            EXPECT_EQ(submissions[0].method, "post");
            EXPECT_EQ(submissions[0].results.front(), "q=tea");
        }
    }
}

TEST_F(FormSubmission, EnterInATextAreaDoesNotSubmit) {
    ThtmlForm& f = form();
    auto& area = add(f, FormElement::TextArea, {.Name = "t"});
    window(area).simulateKey(KeyEnter);
    EXPECT_THAT(submissions, IsEmpty());
}

TEST_F(FormSubmission, PagingKeysReachTheViewerFromEdits) {
    ThtmlForm& f = form();
    auto& field = input(f, {.Name = "q"});
    auto& area = add(f, FormElement::TextArea, {.Name = "t"});
    // PageUp, PageDown, End and Home go to the host from an edit box. 'A' and Enter do not. Home
    // from a text area is passed too, which gives the fifth entry.
    for (int key : {KeyPageUp, KeyPageDown, KeyEnd, KeyHome, int{'A'}, KeyEnter}) window(field).simulateKey(key);
    window(area).simulateKey(KeyHome);
    EXPECT_THAT(host.postedKeys, ElementsAre(KeyPageUp, KeyPageDown, KeyEnd, KeyHome, KeyHome));
}

TEST_F(FormSubmission, MethodIsKeptAsWrittenUpToFourLetters) {
    struct Case {
        std::optional<std::string> written;
        std::string passed;
    };
    // With no METHOD the form sends "Get". A written method keeps its case and its first four
    // letters, so "DELETE" goes as "DELE" and an empty one stays empty.
    const Case cases[] = {{std::nullopt, "Get"}, {"post", "post"}, {"PoSt", "PoSt"}, {"DELETE", "DELE"}, {"", ""}};
    for (const Case& c : cases) {
        submissions.clear();
        ThtmlForm& f = form({.Method = c.written});
        f.SubmitControls();
        ASSERT_EQ(submissions.size(), 1u);
        EXPECT_EQ(submissions[0].method, c.passed);
    }
}

TEST_F(FormSubmission, EachKindContributesItsLines) {
    ThtmlForm& f = form();
    auto& text = input(f, {.Value = "a b", .Name = "q"});
    window(text).simulateTyping("c");
    input(f, {.Type = "hidden", .Value = "7", .Name = "id"});
    auto& checked = input(f, {.Type = "checkbox", .Name = "c1"});
    window(checked).simulateClick();
    input(f, {.Type = "checkbox", .Value = "yes", .Name = "c2"});  // unchecked: nothing
    input(f, {.Type = "checkbox", .Value = "x", .Name = "c3", .Checked = true});
    input(f, {.Type = "reset", .Name = "r"});  // buttons add nothing
    auto& area = add<TTextAreaFormControlObj>(f, FormElement::TextArea, {.Name = "t"});
    area.AddLine("first");
    area.AddLine("second");
    area.ResetControl();

    f.SubmitControls("go=Search");
    // The typed "c" is appended to "a b". A checked box with no VALUE sends "On". Each text-area
    // line is a line of its own. The argument to SubmitControls comes last.
    EXPECT_THAT(submitted(), ElementsAre("q=a bc", "id=7", "c1=On", "c3=x", "t=first", "t=second", "go=Search"));
}

TEST_F(FormSubmission, SubmitButtonsAddTheirOwnLineWhenNamed) {
    struct Case {
        ControlAttributes button;
        std::vector<std::string> lines;
    };
    // A named submit button adds name=caption, with "Submit" when there is no VALUE. An unnamed
    // one adds nothing.
    const Case cases[] = {
        {{.Type = "submit", .Name = "go"}, {"q=1", "go=Submit"}},
        {{.Type = "SUBMIT", .Value = "Find", .Name = "go"}, {"q=1", "go=Find"}},
        {{.Type = "submit", .Value = "Find"}, {"q=1"}},
    };
    for (const Case& c : cases) {
        submissions.clear();
        ThtmlForm& f = form();
        input(f, {.Type = "hidden", .Value = "1", .Name = "q"});
        window(input(f, c.button)).simulateClick();
        EXPECT_EQ(submitted(), c.lines);
    }
}

TEST_F(FormSubmission, ImageSubmitSendsTheClickOnce) {
    struct Case {
        std::string name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {{"map", {"map.x=10", "map.y=20"}}, {"", {"x=10", "y=20"}}};
    for (const Case& c : cases) {
        submissions.clear();
        ThtmlForm& f = form();
        auto& image = input<TImageFormControlObj>(f, {.Type = "image", .Name = c.name});
        EXPECT_FALSE(image.HasWindowControl());
        // SetPendingClick stores the point and ImageClick submits it as name.x and name.y, or as
        // bare x and y when unnamed. The later SubmitControls sends no coordinates, so the click
        // is used once.
        image.SetPendingClick(10, 20);
        image.ImageClick();
        f.SubmitControls();
        ASSERT_EQ(submissions.size(), 2u);
        EXPECT_EQ(submissions[0].results, c.lines);
        EXPECT_THAT(submissions[1].results, IsEmpty());
    }
}

TEST_F(FormSubmission, ListsSubmitTheirChosenOptions) {
    ThtmlForm& f = form();
    auto fill = [](TListBoxFormControlObj& list) {
        list.AddOption("One", "1", false);
        list.AddOption("Two", std::nullopt, true);
        list.AddOption("Three", "", true);
        list.ResetControl();
    };
    auto& combo = add<TListBoxFormControlObj>(f, FormElement::Select, {.Name = "c"});
    auto& single = add<TListBoxFormControlObj>(f, FormElement::Select, {.Name = "s", .Size = 3});
    auto& multi = add<TListBoxFormControlObj>(f, FormElement::Select, {.Name = "m", .Multiple = true});
    for (auto* list : {&combo, &single, &multi}) fill(*list);
    // Choosing row 1 in the single list makes "Two" current. In the multi list, choosing row 0
    // adds "One" and leaves "Two" and "Three" selected.
    window(single).simulateChoose(1);
    window(multi).simulateChoose(0);

    f.SubmitControls();
    // The last selected option is current in single lists; an empty VALUE still stands in for the text.
    EXPECT_THAT(submitted(), ElementsAre("c=", "s=Two", "m=1", "m=Two", "m="));
}

TEST_F(FormSubmission, RadioGroupsMatchNamesIgnoringCase) {
    ThtmlForm& f = form();
    auto& a = input<TRadioButtonFormControlObj>(f, {.Type = "radio", .Value = "a", .Name = "Size", .Checked = true});
    auto& b = input<TRadioButtonFormControlObj>(f, {.Type = "radio", .Value = "b", .Name = "sIZE"});
    auto& other =
        input<TRadioButtonFormControlObj>(f, {.Type = "radio", .Value = "o", .Name = "colour", .Checked = true});
    auto& unnamed1 = input<TRadioButtonFormControlObj>(f, {.Type = "radio", .Checked = true});
    auto& unnamed2 = input<TRadioButtonFormControlObj>(f, {.Type = "radio"});
    ThtmlForm& second = form();
    auto& elsewhere = input<TRadioButtonFormControlObj>(second, {.Type = "radio", .Name = "size", .Checked = true});

    // Clicking b clears a, because "Size" and "sIZE" match ignoring case. Unnamed radios form one
    // group of their own. A radio in another form is untouched.
    window(b).simulateClick();
    window(unnamed2).simulateClick();
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(other.Checked());
    EXPECT_FALSE(unnamed1.Checked());
    EXPECT_TRUE(unnamed2.Checked());
    EXPECT_TRUE(elsewhere.Checked()) << "groups stay within their form";

    f.SubmitControls();
    // The checked radio with no name and no value still sends a line, "=".
    EXPECT_THAT(submitted(), ElementsAre("sIZE=b", "colour=o", "="));
}

TEST_F(FormSubmission, NothingHappensWithoutAHandler) {
    // With the host refusing submissions, neither Enter nor a submit click sends anything.
    documentHost.takesSubmissions = false;
    ThtmlForm& f = form();
    auto& field = input(f, {.Name = "q"});
    window(field).simulateKey(KeyEnter);
    window(input(f, {.Type = "submit"})).simulateClick();
    EXPECT_THAT(submissions, IsEmpty());
}

TEST_F(FormSubmission, AHandlerMayClearTheDocument) {
    ThtmlForm& f = form({.Method = "post", .Action = "a"});
    input(f, {.Type = "hidden", .Value = "1", .Name = "q"});
    // The handler clears the document mid-submit. The recorded action, method and lines must still
    // be the form's.
    documentHost.whileSubmitting = [this] { document.Clear(); };
    f.SubmitControls();
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(submissions[0].action, "a");
    EXPECT_EQ(submissions[0].method, "post");
    EXPECT_THAT(submissions[0].results, ElementsAre("q=1"));
}

}  // namespace
}  // namespace tarnivel::testing
