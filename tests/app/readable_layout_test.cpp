// The readable layout on the fixed-metrics canvas: every character is 8 pixels wide, so pages are
// laid out 640 pixels wide and a column is 8 pixels.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/extraction/readable_markers.h"
#include "job_fixture.h"
#include "text/display_columns.h"

namespace tarnivel::testing {
namespace {

// Switches the job to the Readable layout. convert gives every page a new name, so several
// conversions in one test never overwrite each other's output.
class ReadableTest : public JobTest {
protected:
    ReadableTest() { job.SetTextLayout(TextLayout::Readable); }

    // The page converted, its lines without their CR LF.
    std::string convert(const std::string& page) {
        // The serial gives page0.htm, page1.htm and so on. The output is expected under the part
        // before the first dot plus ".TXT", e.g. page0.TXT.
        const std::string name = "page" + std::to_string(serial_++) + ".htm";
        EXPECT_TRUE(job.ConvertFile(write(name, page)).Converted);
        const std::string text = output(name.substr(0, name.find('.')) + ".TXT");
        std::string lines;
        // Walks the output one CR LF at a time and rejoins the lines with "\n". Text after the
        // last CR LF fails the check and is dropped, so a missing final break shows as a failure.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
            if (end == std::string::npos) break;
            lines += text.substr(at, end - at) + "\n";
            at = end + 2;
        }
        return lines;
    }

private:
    // Counts conversions made by this test, for unique page names.
    int serial_ = 0;
};

struct PageCase {
    const char* name;
    std::string page;
    std::string text;  // lines ending in "\n"
    // Used only to measure columns in ExpectFramesLineUp; the page itself names its charset in its
    // markup.
    PageEncoding encoding = PageEncoding::CodePage936;
};

// The display columns of a line's '+' and '|' characters.
std::vector<std::size_t> FrameColumns(std::string_view line, PageEncoding encoding) {
    std::vector<std::size_t> columns;
    std::size_t column = 0;
    // Steps by whole characters with characterCells, so a byte inside a multi-byte character is
    // never tested as '+' or '|'. A wide character moves the column by its display width, not its
    // byte length: in "| 中 |" the bars fall at columns 0 and 5.
    for (std::size_t i = 0; i < line.size();) {
        const CharacterCells cells = characterCells(line, i, encoding);
        if (line[i] == '+' || line[i] == '|') columns.push_back(column);
        column += static_cast<std::size_t>(cells.columns);
        i += cells.length;
    }
    return columns;
}

// On a screen, every bar of a framed table's row stands under a corner or bar of the rule above
// it, and the row ends where the rule does.
void ExpectFramesLineUp(const std::string& text, PageEncoding encoding) {
    // Holds the corner columns of the latest rule line. Any line that is neither a rule nor a row
    // clears it, so a row is only checked against a rule of its own table.
    std::vector<std::size_t> rule;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        // Every line of text ends in "\n", so end always finds one here.
        const std::string_view line = std::string_view(text).substr(at, end - at);
        if (line.starts_with('+')) {
            rule = FrameColumns(line, encoding);
        } else if (line.starts_with('|') && !rule.empty()) {
            const std::vector<std::size_t> bars = FrameColumns(line, encoding);
            for (const std::size_t bar : bars)
                EXPECT_TRUE(std::find(rule.begin(), rule.end(), bar) != rule.end()) << bar << " in " << line;
            // The row's last bar must sit at the rule's last corner, so both end at the same
            // column.
            EXPECT_EQ(bars.back(), rule.back()) << line;
        } else {
            rule.clear();
        }
    }
}

// Each PageCase runs as its own test, named by its name field.
class ReadablePages : public ReadableTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ReadablePages, PlaceTextOnACharacterGrid) {
    const std::string text = convert(GetParam().page);
    EXPECT_EQ(text, GetParam().text);
    // Beyond the exact text, frames are checked by display column, which catches misalignment that
    // byte counts would hide in wide or multi-byte text.
    ExpectFramesLineUp(text, GetParam().encoding);
}

// The first row's head spans two columns and "Tall" spans two rows. The third row therefore needs
// three cells, and the long second cell forces wrapping at 240 pixels.
const std::string Spans =
    "<tr><td colspan=2>Wide head</td><td rowspan=2>Tall</td></tr>"
    "<tr><td>a</td><td>one two three four five six</td></tr>"
    "<tr><td>b</td><td>c</td><td>d</td></tr>";

// In BorderedTable the rule's 30 columns are 1+3+1+17+1+6+1. In the 80-column page, "right" ends
// at column 80 after 75 spaces. "café’s 中文" takes 6+1+4 = 11 columns, hence the 80 - 11 spaces of
// padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadablePages,
    ::testing::Values(
        // 240 pixels are 30 columns, frame and gaps included.
        PageCase{"BorderedTable", "<table border=1 width=240>" + Spans + "</table>after",
                 "+---+-----------------+------+\n"
                 "| Wide head           |      |\n"
                 "+---+-----------------+      |\n"
                 "|   | one two three   | Tall |\n"
                 "| a | four five six   |      |\n"
                 "+---+-----------------+------+\n"
                 "| b | c               | d    |\n"
                 "+---+-----------------+------+\n"
                 "after\n"},
        PageCase{"UnborderedTable", "<table width=240>" + Spans + "</table>after",
                 "Wide head\n"
                 "a one two three four     Tall\n"
                 "  five six\n"
                 "b c                      d\n"
                 "after\n"},
        PageCase{"NestedLists",
                 "<ol type=A start=3><li>c<li value=7>g<ol type=i start=4><li>four<li>five<li value=3999>last</ol>"
                 "<li>h</ol><ol type=a><li>x</ol><ol type=I start=9><li>nine</ol><ol><li value=12>twelve</ol>"
                 "<ul><li>one<ul><li>two<ul><li>three<ul><li>four</ul></ul></ul></ul>",
                 " C. c\n"
                 " G. g\n"
                 "     iv. four\n"
                 "      v. five\n"
                 "mmmcmxcix. last\n"
                 " H. h\n"
                 " a. x\n"
                 "IX. nine\n"
                 "12. twelve\n"
                 "  * one\n"
                 "       o two\n"
                 "           + three\n"
                 "                * four\n"},
        PageCase{"EmptyItemsKeepTheirMarkers", "<ul><li>one<li><li></li><li>four</ul><ol><li><li>two</ol>",
                 "  * one\n"
                 "  *\n"
                 "  *\n"
                 "  * four\n"
                 " 1.\n"
                 " 2. two\n"},
        PageCase{"FloatedPicture",
                 "<img src=logo.gif alt=\"Logo\" align=left width=80 height=40>Text beside the picture"
                 "<br clear=left>Below<img src=x.gif width=9 height=9><img src=y.gif alt=\"\" width=9 height=9>",
                 // On the grid a picture takes the room of its text, one line high.
                 "[Logo] Text beside the picture\n"
                 "Below\n"},
        PageCase{"CentredHeading", "<h1 align=center>Title</h1><p align=right>right<p>text",
                 "                                      Title\n"
                 "\n"
                 "                                                                           right\n"
                 "\n"
                 "text\n"},
        PageCase{"EveryControl",
                 "<form>Name <input name=n value=Ann> Secret <input type=password value=abc>"
                 "<input type=hidden value=h><p><input type=checkbox checked> yes <input type=checkbox> no "
                 "<input type=radio checked> r1 <input type=radio> r2"
                 "<p><select><option>One<option selected>Two</select> <select size=3 multiple>"
                 "<option selected>A<option>B<option selected>C</select> <select><option>First<option>Second</select>"
                 "<p><textarea rows=2>line one\nline two</textarea> after"
                 "<p><input type=submit> <input type=submit value=Go> <input type=image src=i.gif alt=Send>"
                 "</form>",
                 "Name [Ann] Secret [***]\n"
                 "\n"
                 "[x] yes [ ] no [x] r1 [ ] r2\n"
                 "\n"
                 "[Two] [A, C] [First]\n"
                 "\n"
                 "line one\n"
                 "line two after\n"
                 "\n"
                 "[Submit] [Go] [Send]\n"},
        PageCase{"EmptyTextFieldsShowTheirSizeUpToTwenty",
                 "<form><input name=q> <input size=3> <input size=99> <input type=password size=4></form>",
                 // A box of 99 characters is wider than the line: it takes a line of its own.
                 "[                    ] [   ]\n[                    ]\n[    ]\n"},
        PageCase{"ChinesePage",
                 "<meta charset=gb2312><p>\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE"
                 "<table border=1><tr><td>\xC3\xFB\xB3\xC6<td>\xD6\xB5</table>",
                 "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\n"
                 "+------+----+\n"
                 "| \xC3\xFB\xB3\xC6 | \xD6\xB5 |\n"
                 "+------+----+\n"},
        // Display columns: é and ’ take one, a Chinese character two; the frames line up on a screen.
        PageCase{"Utf8BorderedTable",
                 "<meta charset=utf-8><table border=1><tr><td>café<td>it’s<td>中文"
                 "<tr><td>naïve<td>“a”<td>表格 x</table>",
                 "+-------+------+--------+\n"
                 "| café  | it’s | 中文   |\n"
                 "+-------+------+--------+\n"
                 "| naïve | “a”  | 表格 x |\n"
                 "+-------+------+--------+\n",
                 PageEncoding::Utf8},
        PageCase{"Utf8WrappingCell",
                 "<meta charset=utf-8><table border=1 width=240><tr><td>é"
                 "<td>中文 中文 中文 中文 中文 中文 中文<td>’end’</table>",
                 "+---+----------------+-------+\n"
                 "|   | 中文 中文 中   |       |\n"
                 "| é | 文 中文 中文   | ’end’ |\n"
                 "|   | 中文 中文      |       |\n"
                 "+---+----------------+-------+\n",
                 PageEncoding::Utf8},
        PageCase{"Utf8RightAlignedTextAndTextArea",
                 "<meta charset=utf-8><p align=right>café’s 中文"
                 "<p><form>Né <textarea rows=2>l’un\nl’autre</textarea> après</form>",
                 std::string(80 - 11, ' ') + "café’s 中文\n"
                 "\n"
                 "   l’un\n"
                 "Né l’autre après\n",
                 PageEncoding::Utf8},
        // Code page 936 pages count a pair as two columns, as they always did.
        PageCase{"ChineseWrappingCell", "<meta charset=gb2312><table border=1 width=240><tr><td>\xC3\xFB"
                 "<td>\xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4 "
                 "\xD6\xD0\xCE\xC4<td>end</table>",
                 "+----+-----------------+-----+\n"
                 "| \xC3\xFB | \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4  | end |\n"
                 "|    | \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4 \xD6\xD0\xCE\xC4  |     |\n"
                 "+----+-----------------+-----+\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Letter styles carry on past z the way spreadsheet columns do: 27 is aa and 28 is AB. Roman
// numerals reach 3999, so 4000 falls back to digits, as do -2 with a letter style and the unknown
// style 'x'.
TEST(ListNumberText, WritesEveryStyle) {
    const struct {
        int number;
        char style;
        const char* text;
    } cases[] = {{1, '1', "1."},  {0, '1', "0."},          {3, 'a', "c."},       {27, 'a', "aa."}, {28, 'A', "AB."},
                 {4, 'i', "iv."}, {1994, 'I', "MCMXCIV."}, {4000, 'I', "4000."}, {-2, 'a', "-2."}, {9, 'x', "9."}};
    for (const auto& c : cases) EXPECT_EQ(ListNumberText(c.number, c.style), c.text) << c.number << c.style;
}

TEST_F(ReadableTest, EmptyLinesNeverFollowEachOtherAndNoneStartsOrEnds) {
    // The breaks, rule and empty paragraphs between "one" and "two" collapse into one empty line,
    // and those before the first text or after the last vanish.
    EXPECT_EQ(convert("<p><p><br><br>one<p><br><br><hr><p>two<p><br>"), "one\n\ntwo\n");
}

// Lines of Chinese, Japanese and Korean text break between characters, never before closing
// punctuation nor after opening punctuation, and Latin text next to them may break at the boundary.
TEST_F(ReadableTest, WideTextWrapsBetweenCharacters) {
    const struct {
        const char* name;
        int columns;
        std::string page;
        std::string text;
    } cases[] = {
        {"Ideographs", 10, "中文中文中文中文", "中文中文中\n文中文\n"},
        {"ClosingPunctuationStaysWithItsWord", 10, "中文中文中。中文", "中文中文\n中。中文\n"},
        {"OpeningPunctuationGoesDown", 10, "中文中文（中文）", "中文中文\n（中文）\n"},
        {"ClosingBracketStaysOnItsCharacter", 10, "中文（中文）", "中文（中\n文）\n"},
        {"LatinBeforeWideText", 7, "abcdef中文", "abcdef\n中文\n"},
        {"LatinAfterWideText", 6, "中文abcdef", "中文\nabcdef\n"},
        {"LatinWordsStayWhole", 6, "中abcdefgh文", "中\nabcdefgh\n文\n"},
        {"SpacesAreNotTheOnlyBreaks", 7, "中文 中文 中文", "中文 中\n文 中文\n"},
        {"KanaAndHangul", 6, "ひらがなカタカナ 한국어한국어", "ひらが\nなカタ\nカナ\n한국어\n한국어\n"},
        {"ZeroWidthSpaceBreaks", 6, "abcd\u200Befgh", "abcd\u200B\nefgh\n"},
    };
    // Each case sets its own width. At 10 columns, "中文中文中文中文" fits five two-column characters on a
    // line. In the punctuation case, "。" may not start a line, so the "中" before it moves down
    // with it.
    for (const auto& c : cases) {
        job.SetLayoutWidth(c.columns);
        EXPECT_EQ(convert("<meta charset=utf-8><p>" + c.page), c.text) << c.name;
    }
    // Code page 936 pages wrap the same way.
    job.SetLayoutWidth(10);
    EXPECT_EQ(convert("<meta charset=gb2312><p>\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\xD6\xD0\xA1\xA3\xD6\xD0"),
              "\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\n\xD6\xD0\xA1\xA3\xD6\xD0\n");
}

// The lines layout keeps breaking at spaces only.
TEST_F(JobTest, LinesLayoutKeepsWideTextWhole) {
    // The default lines layout is used here, with no Readable switch.
    job.SetLayoutWidth(40);
    EXPECT_TRUE(job.ConvertFile(write("wide.htm", "<meta charset=utf-8><p>中文中文中文中文 end")).Converted);
    // The raw output is compared, so the space left at the end of the first line and the CR LF
    // endings are checked too.
    EXPECT_EQ(output("wide.TXT"), "中文中文中文中文 \r\nend\r\n");
}

// The ASCII letters of a text outside its tags, in order of the alphabet.
std::string Letters(const std::string& text) {
    std::string letters;
    bool inTag = false;
    for (const char c : text) {
        // A '<' opens a tag that stays open up to its '>', and the '>' itself counts as outside.
        // Letters inside angle brackets are never counted.
        inTag = c == '<' || (inTag && c != '>');
        if (!inTag && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) letters += c;
    }
    // Sorting compares the letters as a multiset. The check ignores where cells wrap or how their
    // lines are ordered, but catches a lost or duplicated letter.
    std::sort(letters.begin(), letters.end());
    return letters;
}

// No line is wider than the columns: a table too wide for them narrows its columns and wraps its
// cells, pixel widths that ask for more are held to the width, and words too long for the
// narrowest columns break where their lines end.
TEST_F(ReadableTest, TablesNarrowToTheColumns) {
    // The cells hold a long sentence, a run of 16 ideographs with no space (32 columns), and
    // unbroken words of 21, 13 and 16 letters that are wider than narrow columns.
    const std::string cells = "<tr><td>alpha beta gamma delta epsilon<td>one two three four five six seven"
                              "<td>中文中文中文中文中文中文中文中文</tr>"
                              "<tr><td>abcdefghijklm-epsilon<td>nopqrstuvwxyz<td>ABCDEFGHIJKLMNOP</tr>";
    // Bordered, unbordered, and bordered with 900 pixels, which asks for more than 100 columns,
    // more than any width tried here.
    for (const std::string table : {"<table border=1>", "<table>", "<table border=1 width=900>"}) {
        for (const int columns : {40, 30}) {
            job.SetLayoutWidth(columns);
            const std::string text = convert("<meta charset=utf-8>" + table + cells + "</table>");
            for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
                end = text.find('\n', at);
                const std::string_view line = std::string_view(text).substr(at, end - at);
                // No line of any table is wider than the columns set.
                EXPECT_LE(displayColumns(line, PageEncoding::Utf8), static_cast<std::size_t>(columns))
                    << table << " at " << columns << ": " << line;
            }
            ExpectFramesLineUp(text, PageEncoding::Utf8);
            EXPECT_EQ(Letters(text), Letters(cells)) << table << " at " << columns << ": nothing is lost";
        }
    }
    job.SetLayoutWidth(30);
    // 30 columns split as 1+13+1+14+1, each cell padded by a space on either side of its words.
    EXPECT_EQ(convert("<table border=1><tr><td>alpha beta gamma<td>one two three four</table>"),
              "+-------------+--------------+\n"
              "| alpha beta  | one two      |\n"
              "| gamma       | three four   |\n"
              "+-------------+--------------+\n");
    // The widest column gives way; the other keeps its longest word.
    job.SetLayoutWidth(20);
    // 20 columns split as 1+10+1+7+1. The second column keeps "three" plus its padding, so the
    // 21-letter word is cut into pieces of eight: abcdefgh, ijklmnop, qrstu.
    EXPECT_EQ(convert("<table border=1><tr><td>abcdefghijklmnopqrstu<td>one two three four</table>"),
              "+----------+-------+\n"
              "| abcdefgh | one   |\n"
              "| ijklmnop | two   |\n"
              "| qrstu    | three |\n"
              "|          | four  |\n"
              "+----------+-------+\n");
}

TEST_F(ReadableTest, WidthOptionSetsTheColumns) {
    // "aaaa bbbb" takes 9 of the 10 columns; adding " cccc" would make 14, so cccc starts the next
    // line.
    job.SetLayoutWidth(10);
    EXPECT_EQ(convert("<p>aaaa bbbb cccc dddd"), "aaaa bbbb\ncccc dddd\n");
}

}  // namespace
}  // namespace tarnivel::testing
