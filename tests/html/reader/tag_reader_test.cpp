/*
 * Checks how the scanner reads a tag: the symbol it gives, the heading level it keeps in TagValue,
 * the attributes it collects with their text and number, and the text token after the tag. The
 * table-driven cases go through ReadFirstTag, which takes the first symbol of a fresh scanner.
 * ReadTagOf first skips leading text, so the chunked test can place a tag at any offset behind
 * filler. The last tests check that the attribute list survives tags that collect none, and that
 * FindAttribute returns the first of repeated attributes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "html/reader/scanner/attribute.h"
#include "token_stream.h"

namespace tarnivel::testing {
namespace {

// One attribute as the scanner reports it; number holds the parsed value, e.g. 1 for a bare BORDER
// and 50 for WIDTH="50%", and 0 for texts such as 100PX.
struct Attr {
    THtmlSymbol symbol;
    std::string text;
    std::int32_t number;
    bool operator==(const Attr&) const = default;
};

// Lets gtest print an Attr in failure messages as symbol number, quoted text and number.
void PrintTo(const Attr& a, std::ostream* os) {
    *os << "{" << static_cast<int>(a.symbol) << ", \"" << a.text << "\", " << a.number << "}";
}

struct TagCase {
    const char* name;
    std::string input;
    THtmlSymbol symbol;
    // The level after an H or /H name; 0 for other tags and for levels out of range such as H7.
    int tagValue;
    std::vector<Attr> attributes;
    std::string after;  // the text token that follows the tag, if any
};

// Prints only the case name, so parameterised failures are labelled by it.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

struct ReadTagResult {
    THtmlSymbol symbol;
    int tagValue;
    std::vector<Attr> attributes;
    std::string after;
};

// The first tag after any text, with the token that follows it.
ReadTagResult ReadTagOf(TScanner& scanner) {
    // Callers prime the scanner with NextChar first; text before the tag, such as chunk filler, is
    // skipped before the tag's fields are copied.
    scanner.NextSymbol();
    while (scanner.CurSymbol == hsText) scanner.NextSymbol();
    ReadTagResult result{scanner.CurSymbol, scanner.TagValue, {}, {}};
    for (const TAttribute& a : scanner.Attributes) result.attributes.push_back({a.Symbol, a.Text, a.Number});
    // Stepping past the tag shows where it ended: the following text lands in after, which stays
    // empty when the tag ran to the end of input.
    scanner.NextSymbol();
    if (scanner.CurSymbol == hsText) result.after = scanner.TokenText.Str();
    return result;
}

// Compares field by field, so EXPECT_EQ can match a chunked read against a whole-buffer read.
bool operator==(const ReadTagResult& a, const ReadTagResult& b) {
    return a.symbol == b.symbol && a.tagValue == b.tagValue && a.attributes == b.attributes && a.after == b.after;
}

// Reads the tag at the very start of the input; unlike ReadTagOf, it does not skip leading text.
ReadTagResult ReadFirstTag(const std::string& input) {
    auto scanner = ScannerOver(input);
    scanner->NextSymbol();
    ReadTagResult result{scanner->CurSymbol, scanner->TagValue, {}, {}};
    for (const TAttribute& a : scanner->Attributes) result.attributes.push_back({a.Symbol, a.Text, a.Number});
    scanner->NextSymbol();
    if (scanner->CurSymbol == hsText) result.after = scanner->TokenText.Str();
    return result;
}

class ReadTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(ReadTag, GivesSymbolLevelAndAttributes) {
    const TagCase& c = GetParam();
    ReadTagResult r = ReadFirstTag(c.input);
    EXPECT_EQ(r.symbol, c.symbol);
    EXPECT_EQ(r.tagValue, c.tagValue);
    EXPECT_EQ(r.attributes, c.attributes);
    EXPECT_EQ(r.after, c.after);
}

// Name-level cases; the lambda names each instantiation after its name field.
INSTANTIATE_TEST_SUITE_P(
    Names, ReadTag,
    ::testing::Values(
        TagCase{"LowerCaseName", "<body>x", hsBody, 0, {}, "x"},
        TagCase{"EndTag", "</Table>x", hsTableEnd, 0, {}, "x"},
        TagCase{"EndOfTagWithoutEndSymbol", "</LI>x", hsUnknownTag, 0, {}, "x"},
        TagCase{"EndBrIsUnknown", "</BR>", hsUnknownTag, 0, {}, ""},
        TagCase{"HeadingLevelAfterName", "<H2 ALIGN=right>x", hsH, 2, {{hsAlign, "right", 0}}, "x"},
        TagCase{"HeadingLevelAfterBlank", "<H 3>x", hsH, 3, {}, "x"},
        TagCase{"HeadingEndKeepsLevel", "</h2>x", hsHEnd, 2, {}, "x"},
        TagCase{"HeadingLevelOutOfRange", "<H7>x", hsH, 0, {}, "x"},
        TagCase{"NameStartingWithBlankIsEmpty", "</ b>x", hsUnknownTag, 0, {}, "x"},
        TagCase{"DigitEndsName", "<B2>x", hsB, 0, {}, "x"},
        TagCase{"UnknownTag", "<SPAN CLASS=x>y", hsUnknownTag, 0, {}, "y"},
        TagCase{"MissingGreaterThanRunsToEnd", "<B x y z", hsB, 0, {}, ""},
        TagCase{"JunkBeforeGreaterThanIgnored", "<IMG SRC=a.gif / 1 ALT=b>x", hsImg, 0, {{hsSrc, "a.gif", 0}}, "x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bare values keep their case unless they start with a digit, while quoted values are
// entity-decoded and trimmed of low bytes. The number is 0 where the text is more than sign,
// digits and a percent, except that a present BORDER counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ReadTag,
    ::testing::Values(
        TagCase{"BorderWithoutValueIsOne", "<TABLE BORDER>", hsTable, 0, {{hsBorder, "", 1}}, ""},
        TagCase{"BorderZero", "<TABLE BORDER=0>", hsTable, 0, {{hsBorder, "0", 0}}, ""},
        TagCase{"BorderBareWordIsOne", "<TABLE BORDER=yes>", hsTable, 0, {{hsBorder, "yes", 1}}, ""},
        TagCase{"QuotedPercent", "<TD WIDTH=\"50%\">", hsTd, 0, {{hsWidth, "50%", 50}}, ""},
        TagCase{"NumericPercent", "<TD WIDTH=50 %>", hsTd, 0, {{hsWidth, "50%", 50}}, ""},
        TagCase{"NumericUpperCased", "<IMG SRC=1.gif>", hsImg, 0, {{hsSrc, "1.GIF", 0}}, ""},
        TagCase{"NumericWithUnits", "<IMG WIDTH=100px>", hsImg, 0, {{hsWidth, "100PX", 0}}, ""},
        TagCase{"SignedNumber", "<FONT SIZE=+2>", hsFont, 0, {{hsSize, "+2", 2}}, ""},
        TagCase{"BareKeepsCase", "<IMG SRC=a.Gif>", hsImg, 0, {{hsSrc, "a.Gif", 0}}, ""},
        TagCase{"BareNotDecoded", "<A HREF=a&amp;b>", hsA, 0, {{hsHref, "a&amp;b", 0}}, ""},
        TagCase{"QuotedDecoded", "<A HREF=\"a&amp;b&#65;c\">", hsA, 0, {{hsHref, "a&bAc", 0}}, ""},
        TagCase{"QuotedOverTwoLines", "<A HREF=\"page\r\n2.htm\">", hsA, 0, {{hsHref, "page2.htm", 0}}, ""},
        TagCase{"QuotedKeepsGreaterThan", "<A HREF='a>b'>x", hsA, 0, {{hsHref, "a>b", 0}}, "x"},
        TagCase{"QuotedTrimmed", "<A NAME=\" \x01top \">", hsA, 0, {{hsName, "top", 0}}, ""},
        TagCase{"QuotedNumberWithJunk", "<TD WIDTH=\"5%0\">", hsTd, 0, {{hsWidth, "5%0", 0}}, ""},
        TagCase{"QuotedGb2312Kept", "<IMG ALT=\"\xC4\xE3\xBA\xC3\">", hsImg, 0, {{hsAlt, "\xC4\xE3\xBA\xC3", 0}}, ""},
        TagCase{"UnterminatedQuoteRunsToEnd", "<A HREF=\"abc>x", hsA, 0, {{hsHref, "abc>x", 0}}, ""},
        TagCase{"BlanksAroundEquals", "<P ALIGN = center>", hsP, 0, {{hsAlign, "center", 0}}, ""},
        TagCase{"RepeatedKeptTwice", "<P ALIGN=left ALIGN=right>", hsP, 0, {{hsAlign, "left", 0}, {hsAlign, "right", 0}}, ""},
        TagCase{"NameAttributeUnknownAfterDash", "<IMG SRC=a.gif data-x=1 ALT=b>", hsImg, 0,
                {{hsSrc, "a.gif", 0}, {hsUnknownAttr, "", 0}}, ""},
        TagCase{"TextAttributeSharesTextSymbol", "<BODY TEXT=red>", hsBody, 0, {{hsText, "red", 0}}, ""},
        TagCase{"EmptyBareValue", "<A HREF=>x", hsA, 0, {{hsHref, "", 0}}, "x"},
        TagCase{"OverlongNameIsUnknown", "<A HREFHREFHREFHREFHREF=1>", hsA, 0, {{hsUnknownAttr, "1", 1}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Names and quoted values are taken from the source's window in one go: wherever a window ends
// inside the tag (the stream is read in 250-byte chunks), the tag reads as from one buffer.
TEST(ReadTagInChunks, GivesWhatOneBufferGives) {
    // Each tag mixes things a chunk boundary could break: quotes, entities, line breaks inside a
    // value, bare attributes and comment-like text inside a quoted value.
    const std::string tags[] = {
        "<A HREF=\"a&amp;b&#65;c\" NAME='top'>x",
        "<a href=\"page\r\n2.htm\" target=\"_top\">x",
        "<A HREF=\"page\r2.htm\"\rNAME=a\rb>x",
        "<TABLE BORDER WIDTH=\"50%\" CellPadding=3>x",
        "<IMG ALT=\"\xC4\xE3\tb<!-- c -->d\" SRC=a.gif>x",
        "<BLOCKQUOTE CLASS=\"one two\">x",
    };
    for (const std::string& tag : tags) {
        // The reference result, read from a single buffer.
        const ReadTagResult whole = ReadTagOf(*ScannerOver(tag));
        for (std::size_t split = 1; split < tag.size(); ++split) {
            // With 250 - split filler bytes, the 250-byte chunk boundary falls exactly split bytes
            // into the tag; split runs from 1 to size - 1, so every inner position is tried.
            const std::string input = std::string(250 - split, 'w') + tag;
            std::istringstream stream(input);
            TScanner scanner(std::make_unique<TStreamSource>(stream));
            // The stream source needs the same NextChar priming that ScannerOver gives before
            // ReadTagOf.
            scanner.NextChar();
            EXPECT_EQ(ReadTagOf(scanner), whole) << tag << " split after " << split;
        }
    }
}

TEST(AttributeList, OnlyCollectingTagsReplaceIt) {
    // FONT collects COLOR; the unknown SPAN, the end tag and CENTER leave that list in place, so
    // each of the four symbols still sees one attribute, COLOR=red.
    auto scanner = ScannerOver("<FONT COLOR=red><SPAN CLASS=x></FONT><CENTER ALIGN=left>");
    std::vector<std::size_t> counts;
    for (scanner->NextSymbol(); scanner->CurSymbol != hsEndOfInput; scanner->NextSymbol()) {
        const TAttribute* colour = FindAttribute(scanner->Attributes, hsColor);
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->Text, "red");
        counts.push_back(scanner->Attributes.Count());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 1, 1}));
}

TEST(AttributeList, FindGivesFirstOfRepeatedAndNothingForMissing) {
    auto scanner = ScannerOver("<P ALIGN=left ALIGN=right>");
    scanner->NextSymbol();
    ASSERT_NE(FindAttribute(scanner->Attributes, hsAlign), nullptr);
    EXPECT_EQ(FindAttribute(scanner->Attributes, hsAlign)->Text, "left");
    EXPECT_EQ(FindAttribute(scanner->Attributes, hsWidth), nullptr);
}

}  // namespace
}  // namespace tarnivel::testing
