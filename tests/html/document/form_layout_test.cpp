/*
 * Checks how form controls sit inside a text section, move with layout and scrolling, and print on
 * a fixed-metrics canvas. standIn builds a section of "ab", a control and "cd", hands it to the
 * document and keeps a pointer to it. layOutAndPaint lays out at width 600, sets the scroll and
 * draws. The tests then read the section's bytes and lines, the headless window's bounds and
 * visibility, and what the canvas recorded.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "form_fixture.h"
#include "html/document/text/text_section.h"

namespace tarnivel::testing {
namespace {

// Controls standing in a text section on the fixed-metrics canvas: lines 16 high, descent 4,
// 8 pixels a byte.
class FormLayout : public FormTest {
protected:
    // "ab", the control, "cd" in one section of the document.
    TFormControlObj& standIn(FormElement element, const ControlAttributes& attributes) {
        auto made = std::make_unique<TSection>(0, AlignTextLeft, nullptr, TMyFont{});
        made->AppendText("ab");
        TFormControlObj& control = InsertFormControl(*made, form(), element, attributes, &document);
        made->AppendText("cd");
        // The pointer is taken before the move on the next line, because after std::move the
        // unique_ptr is empty and the document owns the section.
        section = made.get();
        document.Add(std::move(made));
        return control;
    }
    void layOutAndPaint(int scroll) {
        // The width and counter that LayOut reports are not checked here.
        int maxWidth = 0;
        int counter = 0;
        document.LayOut(canvas, 0, 600, maxWidth, counter);
        // The scroll is set after layout and before Draw, so the paint places each window relative
        // to the scrolled top.
        document.SetScrollTop(scroll);
        // The 10 passed here shows up in each window's left edge, as 10 + 2 * 8 in the test below.
        document.Draw(canvas, {0, 0, 600, 400}, 600, 10, 0);
    }

    // The newest section made by standIn. The document owns it, and each call replaces this
    // pointer.
    TSection* section = nullptr;
};

TEST_F(FormLayout, OnlyControlsWithAWindowStandInTheText) {
    struct Case {
        ControlAttributes attributes;
        std::string text;
    };
    // Text and check-box inputs get a window and so add one byte to the text. Hidden and image
    // inputs add none.
    const Case cases[] = {
        {{.Type = "text"},
         "ab\x02"
         "cd"},
        {{.Type = "checkbox"},
         "ab\x02"
         "cd"},
        {{.Type = "hidden"}, "abcd"},
        {{.Type = "image"}, "abcd"},  // the caller adds the image that carries it
    };
    // Each case adds a new section to the same document. section points to the newest one, so
    // earlier cases do not affect the checks.
    for (const Case& c : cases) {
        TFormControlObj& control = standIn(FormElement::Input, c.attributes);
        EXPECT_EQ(section->TextBytes, c.text) << c.attributes.Type;
        EXPECT_EQ(section->InlineControls().size(), c.text.size() == 5 ? 1u : 0u);
        if (c.text.size() == 5) {
            EXPECT_EQ(control.TextIndex, 2);
        }
    }
}

TEST_F(FormLayout, ControlsRaiseTheirLineAndArePlacedOnIt) {
    struct Case {
        const char* name;
        FormElement element;
        ControlAttributes attributes;
        int gapAbove;  // control height over the text, from the baseline for check boxes and radios
    };
    // Worked example: an edit box of 20 on a 16 line leaves 4 above. A check box of 13 stands on
    // the baseline, so 13 plus the descent of 4 is 17, which leaves 1 above.
    const Case cases[] = {
        {"edit box, 20 high, on the line bottom", FormElement::Input, {}, 20 - 16},
        {"check box, 13 high, on the baseline", FormElement::Input, {.Type = "checkbox"}, 13 + 4 - 16},
        {"radio button, 14 high, on the baseline", FormElement::Input, {.Type = "radio"}, 14 + 4 - 16},
        {"button, 24 high", FormElement::Input, {.Type = "submit"}, 24 - 16},
        {"text area, 85 high", FormElement::TextArea, {}, 85 - 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first leaves one section with a single line, as the ASSERT below needs.
        document.Clear();
        TFormControlObj& control = standIn(c.element, c.attributes);
        layOutAndPaint(3);

        ASSERT_EQ(section->LineList.size(), 1u);
        const LineRec& line = section->LineList[0];
        EXPECT_EQ(section->ShapeOfLine(0).GapAbove, c.gapAbove);
        EXPECT_EQ(line.LineLen, 5);
        // Its top meets the line's top; the paint is scrolled by 3.
        const Rect bounds = window(control).bounds();
        // The left edge is the draw offset of 10 plus the two 8-pixel bytes of "ab", which gives
        // 26.
        EXPECT_EQ(bounds.left, 10 + 2 * 8);
        EXPECT_EQ(bounds.top, -3);
        EXPECT_TRUE(window(control).isVisible());
        EXPECT_TRUE(control.Shown);
        // The text after the control follows its width.
        ASSERT_FALSE(canvas.texts.empty());
        EXPECT_EQ(canvas.texts.back().bytes, "cd");
        EXPECT_EQ(canvas.texts.back().x, bounds.right);
        // Cleared so that back() in the next case sees only that case's text.
        canvas.texts.clear();
    }
}

TEST_F(FormLayout, ScrollingAwayHidesTheWindow) {
    TFormControlObj& control = standIn(FormElement::Input, {});
    layOutAndPaint(0);
    ASSERT_TRUE(window(control).isVisible());
    // A scroll of 1000 puts the line far above the 400-high draw area. Both the window and the
    // Shown flag must turn off.
    layOutAndPaint(1000);
    EXPECT_FALSE(window(control).isVisible());
    EXPECT_FALSE(control.Shown);
}

TEST_F(FormLayout, ALayoutThatMovesAControlOutOfTheViewHidesIt) {
    auto before = std::make_unique<TSection>(0, AlignTextLeft, nullptr, TMyFont{});
    // Wrapped at width 24, these words give six lines of 16. That pushes the control's line to at
    // least 96, past the 60-high area drawn below.
    before->AppendText("aa bb cc dd ee ff");
    document.Add(std::move(before));
    TFormControlObj& control = standIn(FormElement::Input, {});
    // Unlike layOutAndPaint, this lambda passes one width to both layout and draw and never
    // changes the scroll.
    auto layOutAndPaintAt = [&](int width) {
        int maxWidth = 0;
        int counter = 0;
        document.LayOut(canvas, 0, width, maxWidth, counter);
        document.Draw(canvas, {0, 0, width, 60}, width, 10, 0);
    };
    layOutAndPaintAt(600);
    ASSERT_TRUE(window(control).isVisible());
    // Narrow, the text above wraps into six lines and pushes the control below the view, with no
    // scrolling at all.
    layOutAndPaintAt(24);
    EXPECT_FALSE(window(control).isVisible());
    // Visibility is worked out again on every layout and paint, so widening brings the window
    // back.
    layOutAndPaintAt(600);
    EXPECT_TRUE(window(control).isVisible());
}

TEST_F(FormLayout, RadioPanelTakesItsCellBackground) {
    // The cell's own background must reach the radio's panel, which is created with this cell as
    // its parent.
    TCell cell(&document);
    cell.HasOwnBackground = true;
    cell.OwnBackground = 0x00FF00;
    auto& radio =
        dynamic_cast<TRadioButtonFormControlObj&>(form().CreateControl(FormElement::Input, {.Type = "radio"}, &cell));
    // The colour is applied when PlaceWindow runs, with exactly one repaint. The bounds follow the
    // radio's size of 13 by 14.
    radio.PlaceWindow(4, 5);
    EXPECT_EQ(window(radio).backgroundColour(), 0x00FF00u);
    EXPECT_EQ(window(radio).repaints(), 1);
    EXPECT_EQ(window(radio).bounds(), (Rect{4, 5, 4 + 13, 5 + 14}));
}

// What each kind prints at (100, 200), measured on the fixed canvas.
TEST_F(FormLayout, PrintedPicturesShowTheCurrentState) {
    // One recorded text draw, compared field by field through the defaulted ==.
    struct Drawn {
        int x;
        int baseline;
        std::string text;
        bool operator==(const Drawn&) const = default;
    };
    struct Case {
        const char* name;
        // std::function holds lambdas that capture the fixture to reach input and add.
        std::function<TFormControlObj&(ThtmlForm&)> make;
        std::vector<Drawn> drawn;
    };
    const Case cases[] = {
        {"edit box: text centred in 20 pixels",
         [this](ThtmlForm& f) -> TFormControlObj& { return input(f, {.Value = "abc"}); },
         {{104, 200 + 2 + 12, "abc"}}},
        {"password: never the text itself",
         [this](ThtmlForm& f) -> TFormControlObj& { return input(f, {.Type = "password", .Value = "secret"}); },
         {{104, 214, "******"}}},
        {"button: caption centred",
         [this](ThtmlForm& f) -> TFormControlObj& { return input(f, {.Type = "submit", .Value = "Go"}); },
         {{100 + 18 - 8, 200 + 4 + 12, "Go"}}},
        {"list box: the visible rows",
         [this](ThtmlForm& f) -> TFormControlObj& {
             // With SIZE 2, only the first two of the three options are visible rows, at baselines
             // 216 and 232, one 16-pixel row apart.
             auto& list = add<TListBoxFormControlObj>(f, FormElement::Select, {.Size = 2});
             for (const char* text : {"one", "two", "three"}) list.AddOption(text, std::nullopt, false);
             list.ResetControl();
             return list;
         },
         {{104, 216, "one"}, {104, 232, "two"}}},
        {"drop-down list: the current item",
         [this](ThtmlForm& f) -> TFormControlObj& {
             auto& list = add<TListBoxFormControlObj>(f, FormElement::Select, {});
             list.AddOption("one", std::nullopt, false);
             // "two" is the selected option, so it is the current item the drop-down prints.
             list.AddOption("two", std::nullopt, true);
             list.ResetControl();
             return list;
         },
         {{104, 216, "two"}}},
        {"text area: its first rows",
         [this](ThtmlForm& f) -> TFormControlObj& {
             auto& area = add<TTextAreaFormControlObj>(f, FormElement::TextArea, {.Rows = 2});
             for (const char* text : {"l1", "l2", "l3"}) area.AddLine(text);
             area.ResetControl();
             return area;
         },
         {{104, 216, "l1"}, {104, 232, "l2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormControlObj& control = c.make(form());
        // Printing uses the size computed here. In the button case a width of 2 * 8 + 20 = 36
        // centres "Go" (16 wide) at 100 + 18 - 8 = 110. A height of 24 puts the baseline at 200 +
        // 4 + 12.
        control.SizeControl(canvas);
        // Cleared so that only DrawForPrint's text is compared.
        canvas.texts.clear();
        control.DrawForPrint(canvas, 100, 200);
        std::vector<Drawn> drawn;
        for (const auto& t : canvas.texts) drawn.push_back({t.x, t.baselineY, t.bytes});
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_FALSE(canvas.filled.empty()) << "a white box";
        canvas.filled.clear();
    }
}

TEST_F(FormLayout, CheckMarksArePrintedOnlyWhenChecked) {
    // Both passes add controls to the same form. Each pass clears only the line and ellipse
    // records before drawing.
    for (bool checked : {false, true}) {
        TFormControlObj& box = input(form(), {.Type = "checkbox", .Checked = checked});
        TFormControlObj& radio = input(form(), {.Type = "radio", .Checked = checked});
        canvas.lines.clear();
        canvas.ellipses.clear();
        box.DrawForPrint(canvas, 0, 0);
        EXPECT_EQ(canvas.lines.size(), checked ? 2u : 0u);
        radio.DrawForPrint(canvas, 0, 0);
        // A radio always draws one ellipse and a second one only when checked. A check box draws
        // two lines only when checked.
        EXPECT_EQ(canvas.ellipses.size(), checked ? 2u : 1u);
    }
}

}  // namespace
}  // namespace tarnivel::testing
