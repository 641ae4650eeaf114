/*
 * Checks TScanner symbol by symbol. The cases cover the text-run rules (blank collapse, the
 * 100-byte cap, preformatted line ends), when '<' opens a tag, STYLE skipping, character
 * references in Latin-1 and through an encoder, and comments and declarations. Further tests cover
 * the open-comment error, independence from the chunk boundaries of a stream source, script mode
 * and repeated end of input. Most cases compare Tokens' output with an exact expected list, and
 * NextChar must prime a hand-built scanner before the first NextSymbol.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "html/reader/scanner/reader_errors.h"
#include "token_stream.h"

namespace tarnivel::testing {
namespace {

struct TokenCase {
    const char* name;
    std::string input;
    std::vector<Token> expected;
    // Only preformatted cases set preMode.
    bool preMode = false;
};

// gtest prints a failing case by its name rather than its raw bytes.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class ScannerTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ScannerTokens, GivesExactTokenStream) {
    const TokenCase& c = GetParam();
    EXPECT_EQ(Tokens(c.input, c.preMode), c.expected);
}

// A run ends after 100 bytes. So 100 'x' plus "yz" gives two runs, and a space that is the 100th
// byte closes the first run rather than opening the next.
const std::string Hundred(100, 'x');

// Line ends come out as CR. LF CR and CR LF fold to one, while CR CR stays two. Each control byte
// is its own hsOtherChar token.
INSTANTIATE_TEST_SUITE_P(
    TextRuns, ScannerTokens,
    ::testing::Values(
        TokenCase{"BlankRunsCollapseToOneSpace", "  a \t\r\n\r\n b  ", {T(" a b ")}},
        TokenCase{"LineEndsInPreformattedTextStay", "a\r\n\r\nb", {T("a\r\rb")}, true},
        TokenCase{"LoneCrLfAndLfCrFoldToOneLineEnd", "a\rb\nc\n\rd\r\re", {T("a\rb\rc\rd\r\re")}, true},
        TokenCase{"TabBecomesSpaceInPreformattedText", "a\tb", {T("a b")}, true},
        TokenCase{"RunStopsAtHundredBytes", Hundred + "yz", {T(Hundred), T("yz")}},
        TokenCase{"SpaceAsHundredthByteEndsRun", Hundred.substr(1) + " y", {T(Hundred.substr(1) + " "), T("y")}},
        TokenCase{"SpaceRunsBetweenWordsCollapse", "ab  cd\t e \r\nf", {T("ab cd e f")}},
        // Blank runs end at a comment, a line end or the end byte as a single blank does.
        TokenCase{"BlankRunAroundCommentCollapses", "a \t  <!-- c -->\t  b", {T("a b")}},
        TokenCase{"BlankRunAroundLineEndCollapses", "a  \t\r\n \t b", {T("a b")}},
        TokenCase{"BlankRunBeforeEndByte", "a \t   \x1A b", {T("a ")}},
        TokenCase{"SpaceBeforeTagOrReferenceKept", "a <B>b &amp;", {T("a "), S(hsB), T("b "), T("&")}},
        TokenCase{"SpaceRunsKeptInPreformattedText", "a  b\t c ", {T("a  b  c ")}, true},
        TokenCase{"GreaterThanOutsideATagIsText", "a > b>c", {T("a > b>c")}},
        TokenCase{"ControlBytesAreOtherChars", std::string("a\0\x01" "b", 4),
                  {T("a"), {hsOtherChar, std::string(1, '\0')}, {hsOtherChar, "\x01"}, T("b")}},
        TokenCase{"HighBytesPassUnchanged", "\xC4\xE3\xBA\xC3 \xA1\xA1", {T("\xC4\xE3\xBA\xC3 \xA1\xA1")}},
        TokenCase{"EndByteStopsInput", "ab\x1A" "cd", {T("ab")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A '<' starts a tag only where a letter, '/', '!' or '?' follows it.
INSTANTIATE_TEST_SUITE_P(
    LessThan, ScannerTokens,
    ::testing::Values(
        TokenCase{"BeforeSpaceIsText", "a < b c> d", {T("a < b c> d")}},
        TokenCase{"BeforeDigitIsText", "b<10 AND c=1;", {T("b<10 AND c=1;")}},
        TokenCase{"BeforeDigitInPreformattedText", "b<10\r\n", {T("b<10\r")}, true},
        TokenCase{"BeforeLineEndIsText", "a<\r\nb", {T("a< b")}},
        TokenCase{"AtEndIsText", "a<", {T("a<")}},
        TokenCase{"BeforeAnotherLessThan", "x<<B>y", {T("x<"), S(hsB), T("y")}},
        TokenCase{"BeforeReference", "a<&amp;", {T("a<"), T("&")}},
        TokenCase{"BeforeLetterIsTag", "a<B>b</B>", {T("a"), S(hsB), T("b"), S(hsBEnd)}},
        TokenCase{"BeforeQuestionMarkIsTag", "<?xml version=1?>x", {S(hsUnknownTag), T("x")}},
        TokenCase{"HighByteAfterIsText", "a<\xC4\xE3", {T("a<\xC4\xE3")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A STYLE element is one unknown tag; its style sheet never reaches the text.
INSTANTIATE_TEST_SUITE_P(
    Style, ScannerTokens,
    ::testing::Values(
        TokenCase{"SheetIsSkipped", "a<STYLE TYPE=\"text/css\">p { x: 1 } b<c > d</STYLE >e",
                  {T("a"), S(hsUnknownTag), T("e")}},
        TokenCase{"EndTagInAnyCase", "<style><!-- p {} --></sTyLe>x", {S(hsUnknownTag), T("x")}},
        TokenCase{"LongerNameDoesNotEnd", "<STYLE>p</STYLES></STYLE>x", {S(hsUnknownTag), T("x")}},
        TokenCase{"EndTagRightAfterFalseStart", "<STYLE>p<</STYLE>x", {S(hsUnknownTag), T("x")}},
        TokenCase{"UnendedRunsToEndOfInput", "<STYLE>p { x: 1 }", {S(hsUnknownTag)}},
        TokenCase{"InPreformattedText", "a<STYLE>p {}</STYLE>b", {T("a"), S(hsUnknownTag), T("b")}, true},
        TokenCase{"EndTagAloneIsUnknown", "a</STYLE>b", {T("a"), S(hsUnknownTag), T("b")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an encoder only values up to 255 become bytes, and 9 turns into a space. Values from 128
// to 159 keep their own byte, while 7 and anything above 255 stay as written. A decimal number
// takes at most 8 digits, a hex number 7 and a name 9 letters, and the rest reads on as text.
INSTANTIATE_TEST_SUITE_P(
    References, ScannerTokens,
    ::testing::Values(
        TokenCase{"AmpInText", "A&amp;B", {T("A"), T("&"), T("B")}},
        TokenCase{"NamesAreCaseSensitive", "&AMP;", {T("&AMP;")}},
        TokenCase{"SemicolonIsOptional", "&amp x", {T("&"), T(" x")}},
        TokenCase{"NumericWithoutSemicolon", "&#65x", {T("A"), T("x")}},
        TokenCase{"NumericWithSemicolon", "&#65;", {T("A")}},
        TokenCase{"NumericTabIsSpace", "&#9;", {T(" ")}},
        TokenCase{"NumericTenIsLineFeedByte", "&#10;", {T("\n")}},
        TokenCase{"BeyondLatin1StaysAsWritten", "&#8364;&euro;&mdash", {T("&#8364;"), T("&euro;"), T("&mdash")}},
        TokenCase{"HexadecimalNumber", "&#x3C;FileHandle&#X3e;", {T("<"), T("FileHandle"), T(">")}},
        TokenCase{"HexadecimalWithoutDigits", "&#x;&#xg", {T("&#x;"), T("&#x"), T("g")}},
        TokenCase{"LeadingZeros", "&#0065;&#x0041", {T("A"), T("A")}},
        TokenCase{"LongNumbersAreCut", "&#123456789;&#x12345678;",
                  {T("&#12345678"), T("9;"), T("&#x1234567"), T("8;")}},
        TokenCase{"AboveByteStaysLiteral", "&#300;", {T("&#300;")}},
        TokenCase{"LowControlStaysLiteral", "&#7;", {T("&#7;")}},
        TokenCase{"NoDigits", "&#;x", {T("&#;"), T("x")}},
        TokenCase{"WindowsBytesKeepTheirByte", "&#146;&#x96;", {T("\x92"), T("\x96")}},
        TokenCase{"NbspTwiceIsTwoBytes", "&nbsp;&nbsp;", {T("\xA0"), T("\xA0")}},
        TokenCase{"UpperCaseLatinName", "&Eacute;&eacute;&yuml;", {T("\xC9"), T("\xE9"), T("\xFF")}},
        TokenCase{"TimesAndDivide", "&times;&divide;", {T("\xD7"), T("\xF7")}},
        TokenCase{"LongNameIsCut", "&abcdefghij;", {T("&abcdefghi"), T("j;")}},
        TokenCase{"AmpersandThenSpace", "& b", {T("&"), T(" b")}},
        TokenCase{"UnknownKeepsSemicolon", "&foo;", {T("&foo;")}},
        TokenCase{"AmpersandAtEnd", "&", {T("&")}}),
    [](const auto& info) { return std::string(info.param.name); });

// "--" alone does not close a comment. "--" followed by blanks or line ends and then '>' does.
// Declarations in "<!...>" vanish, and a comment inside a tag is skipped.
INSTANTIATE_TEST_SUITE_P(
    Comments, ScannerTokens,
    ::testing::Values(
        TokenCase{"DoubleDashInsideDoesNotEnd", "x <!-- a -- b --> y", {T("x y")}},
        TokenCase{"DashesSpaceThenGreaterThanEnd", "x <!-- a -- > y", {T("x y")}},
        TokenCase{"LineEndsBeforeGreaterThanEnd", "x<!-- a ---\r\n\t>y", {T("xy")}},
        TokenCase{"EmptyComment", "x<!---->y", {T("xy")}},
        TokenCase{"Declaration", "<!DOCTYPE html>x", {T("x")}},
        TokenCase{"ShortDeclaration", "a<!>b<!->c", {T("abc")}},
        TokenCase{"InsideATag", "<B <!-- c -->>x", {S(hsB), T("x")}},
        TokenCase{"InsidePreformattedText", "a<!--\r\n-->b", {T("ab")}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An encoding that writes every character as its number in braces, except the arrow it lacks.
class BracedCodePoints final : public TReferenceEncoder {
public:
    // Returning false reports that the encoding lacks the code point; the reference then stays as
    // written.
    bool Append(char32_t codePoint, std::string& out) const override {
        if (codePoint == 0x2192) return false;
        out += "{" + std::to_string(static_cast<unsigned long>(codePoint)) + "}";
        return true;
    }
};

// With an encoder set, every reference goes through it, even Latin-1 names and &amp;. Numbers from
// 128 to 159 mean their Windows-1252 characters, but 129 passes on as {129}.
TEST(Scanner, ReferencesGiveTheirCharacterInThePagesEncoding) {
    const struct {
        const char* name;
        std::string input;
        std::string text;
    } cases[] = {
        {"NamedHtml4", "&mdash;&rsquo;&thetasym;&Omega;&euro;&hearts;", "{8212}{8217}{977}{937}{8364}{9829}"},
        {"Latin1GoesThroughTheEncodingToo", "&eacute;&nbsp;&#233;&amp;", "{233}{160}{233}{38}"},
        {"DecimalAndHexadecimal", "&#8217;&#x3C;&#X2014", "{8217}{60}{8212}"},
        {"NumbersOfWindowsBytesMeanItsCharacters", "it&#146;s &#x96;&#129;", "it{8217}s {8211}{129}"},
        {"HighestCodePoint", "&#1114111;&#x10FFFF;", "{1114111}{1114111}"},
        {"CharacterTheEncodingLacksStaysAsWritten", "a&rarr;b&#8594;c&#x2192", "a&rarr;b&#8594;c&#x2192"},
        {"TabAndLineFeedWhateverTheEncoding", "&#9;&#x0A;", " \n"},
        {"NoCharacterStaysAsWritten", "&#xD800;&#1114112;&#x110000;&#0;&#31;",
         "&#xD800;&#1114112;&#x110000;&#0;&#31;"},
        {"UnknownNameAndCaseStayAsWritten", "&Mdash;&foo;&ampx", "&Mdash;&foo;&ampx"},
    };
    const BracedCodePoints encoder;
    for (const auto& c : cases) {
        auto scanner = ScannerOver(c.input);
        scanner->SetReferenceEncoder(&encoder);
        std::string text;
        // The loop joins the text of every token until hsEndOfInput.
        for (scanner->NextSymbol(); scanner->CurSymbol != hsEndOfInput; scanner->NextSymbol())
            text.append(scanner->TokenText.View());
        EXPECT_EQ(text, c.text) << c.name;
    }
}

struct OpenCommentCase {
    const char* name;
    std::string input;
};

void PrintTo(const OpenCommentCase& c, std::ostream* os) { *os << c.name; }

class OpenCommentAtEnd : public ::testing::TestWithParam<OpenCommentCase> {};

TEST_P(OpenCommentAtEnd, RaisesParseError) {
    try {
        auto scanner = ScannerOver(GetParam().input);
        // The guard of 100 ends the loop if hsEndOfInput never comes. Falling through to
        // ADD_FAILURE means nothing was thrown.
        for (int guard = 0; guard < 100; ++guard) {
            scanner->NextSymbol();
            if (scanner->CurSymbol == hsEndOfInput) break;
        }
        ADD_FAILURE() << "no error raised";
    } catch (const EParseError& e) {
        EXPECT_STREQ(e.what(), "Open Comment at End of HTML File");
    }
}

// An end byte inside a comment leaves it open. Even "<!--" inside a quoted attribute value raises
// the error.
INSTANTIATE_TEST_SUITE_P(Scanner, OpenCommentAtEnd,
                         ::testing::Values(OpenCommentCase{"DashComment", "a <!-- b"},
                                           OpenCommentCase{"DashesWithoutGreaterThan", "a <!-- b --"},
                                           OpenCommentCase{"Declaration", "a <!DOCTYPE"},
                                           OpenCommentCase{"EndByteInsideComment", "<!-- a \x1A -->"},
                                           OpenCommentCase{"InsideQuotedValue", "<A HREF=\"x<!--\">"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes taken from the source's window in one go, and a look at the byte after a '<' or a line
// end, must not depend on where the window ends: the stream is read in 250-byte chunks, and each
// fragment is cut by a chunk's end at every place. Preformatted text keeps every line end.
TEST(Scanner, TokensDoNotDependOnTheSourcesBlocks) {
    // The fragments cover blank runs, line ends in each order, a reference, comments, a
    // declaration and tags, so every lookahead case lands on a chunk's end.
    const std::string fragments[] = {
        "  y",
        "\r\ny",
        "&amp;y",
        "<!-- c -->y",
        "a\n\rb\n\nc\r\rd\r\ne",
        "<P>\n<B>x</B>\t<!-- c --><I>y</I>\t\tz",
        "a <!DOCTYPE x>\tb",
        "a<\nb<!x>c<\td",
    };
    const auto streamedTokens = [](const std::string& input, bool preMode) {
        std::istringstream stream(input);
        TScanner streamed(std::make_unique<TStreamSource>(stream));
        // The stream scanner is built by hand here, so NextChar must load the first byte before
        // NextSymbol. PreMode is set after that.
        streamed.NextChar();
        streamed.PreMode = preMode;
        std::vector<Token> tokens;
        for (streamed.NextSymbol(); streamed.CurSymbol != hsEndOfInput; streamed.NextSymbol())
            tokens.push_back({streamed.CurSymbol, streamed.TokenText.Str()});
        return tokens;
    };
    for (const bool preMode : {false, true}) {
        for (const std::string& fragment : fragments) {
            for (std::size_t split = 0; split <= fragment.size(); ++split) {
                // With 250 - split filler bytes, the first chunk ends after the fragment's first
                // `split` bytes. A split of 0 puts the whole fragment in the second chunk.
                const std::string input = std::string(250 - split, 'x') + fragment;
                EXPECT_EQ(streamedTokens(input, preMode), Tokens(input, preMode))
                    << fragment << " split after " << split << (preMode ? ", preformatted" : "");
            }
        }
    }
    // 500 'w' bytes cross chunk ends inside one word and also pass the 100-byte run cap.
    const std::string words = std::string(500, 'w') + " a b";
    EXPECT_EQ(streamedTokens(words, false), Tokens(words));
}

TEST(Scanner, ScriptModeSwitchesCommentSkippingOff) {
    auto script = std::make_unique<TScanner>(std::make_unique<TBufferSource>("<!--x", 5));
    // In ScriptMode NextChar hands over "<!--" as plain characters instead of skipping a comment.
    script->ScriptMode = true;
    std::string seen;
    for (script->NextChar(); !script->AtEnd(); script->NextChar()) seen.push_back(static_cast<char>(script->CurChar));
    EXPECT_EQ(seen, "<!--x");
}

TEST(Scanner, EndOfInputRepeatsAndReadsNothingAfterEndByte) {
    auto scanner = ScannerOver("a\x1A<B>");
    // The first NextSymbol gives the text "a". After the end byte every further NextSymbol returns
    // hsEndOfInput, and NextChar does not read on into "<B>".
    scanner->NextSymbol();
    for (int i = 0; i < 3; ++i) {
        scanner->NextSymbol();
        EXPECT_EQ(scanner->CurSymbol, hsEndOfInput);
        scanner->NextChar();
    }
}

TEST(Scanner, NulAfterLineEndIsKept) {
    // In preformatted text a NUL right after a CR is not swallowed with the line end; it stays its
    // own hsOtherChar token.
    EXPECT_EQ(Tokens(std::string("a\r\0b", 4), true), (std::vector<Token>{T("a\r"), {hsOtherChar, std::string(1, '\0')}, T("b")}));
}

}  // namespace
}  // namespace tarnivel::testing
