#include <string>

#include "html/viewer/core/word_selection.h"
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

using WordSelectionTest = ViewerTest;

// A double-click's word, found on the fixed-metrics canvas: letters and digits of scripts that
// space their words, in the page's own encoding; nothing on Chinese text or punctuation.
TEST_F(WordSelectionTest, TheWordAroundAPositionIsItsRunOfLettersAndDigits) {
    const struct {
        const char* name;
        std::string page;
        std::string clicked;  // the text the click falls in, at its second byte
        std::string word;     // what is selected; empty for nothing
    } cases[] = {
        {"ascii", "<p>one abc123 two</p>", "abc123", "abc123"},
        {"utf-8 letters", "<meta charset=utf-8><p>x caf\xC3\xA9s y</p>", "caf", "caf\xC3\xA9s"},
        {"utf-8 greek", "<meta charset=utf-8><p>x \xCE\xB1\xCE\xB2\xCE\xB3 y</p>", "\xCE\xB1", "\xCE\xB1\xCE\xB2\xCE\xB3"},
        {"utf-8 chinese", "<meta charset=utf-8><p>x \xE4\xB8\xAD\xE6\x96\x87 y</p>", "\xE4\xB8\xAD", ""},
        {"windows-1252", "<meta charset=windows-1252><p>x Gr\xF6\xDF" "e y</p>", "Gr", "Gr\xF6\xDF" "e"},
        {"gb2312", "<p>x \xD6\xD0\xCE\xC4 y</p>", "\xD6\xD0", ""},
        {"punctuation", "<p>a -- b</p>", "--", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        viewer.SetBounds(800, 600);
        viewer.LoadHtmlFile(write("words.htm", c.page));
        const TSection* text = firstText();
        ASSERT_NE(text, nullptr);
        const std::size_t at = text->TextBytes.find(c.clicked);
        ASSERT_NE(at, std::string::npos);
        const int position = text->FirstPos + static_cast<int>(at) + 1;
        int x = 0, caretY = 0;
        ASSERT_TRUE(viewer.Document().PointOfPosition(canvas, position, x, caretY));
        const WordRange word = WordAt(viewer.Document(), canvas, position, caretY);
        EXPECT_EQ(documentBytes(word.From, word.To), c.word);
    }
}

}  // namespace
}  // namespace tarnivel::testing
