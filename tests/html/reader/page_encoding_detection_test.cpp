/*
 * Checks the order in which DetectPageEncoding weighs evidence: first a byte order mark, then a
 * meta charset starting within the first 1024 bytes, then valid UTF-8 bytes, and otherwise the
 * default CodePage936. PreparePageBytes then drops the mark and turns UTF-16 into UTF-8 in place,
 * and the reader stores the result in the document's Encoding.
 */
#include "html/reader/page_encoding_detection.h"

#include <gtest/gtest.h>

#include <string>

#include "document_probe.h"
#include "html/reader/html_reader.h"

namespace tarnivel::testing {
namespace {

constexpr auto Gbk = PageEncoding::CodePage936;
constexpr auto Utf8 = PageEncoding::Utf8;
constexpr auto Western = PageEncoding::Windows1252;

struct DetectionCase {
    const char* name;
    std::string bytes;
    PageEncoding encoding;
    EncodingEvidence evidence;
};

TEST(PageEncodingDetection, EachStepInOrderAndItsFallback) {
    const std::string utf8Text = "caf\xC3\xA9 \xE4\xB8\xAD";  // café 中
    const std::string gbkText = "\xD6\xD0\xCE\xC4";          // 中文 in GB2312
    // Both UTF-16 marks report Utf8 because the bytes are converted before reading. Labels map
    // through aliases, so latin1 and us-ascii give Western. A declared GBK beats UTF-8 bytes, but
    // a declared UTF-8 over bytes that are not valid UTF-8 falls to the default. Only an
    // http-equiv of Content-Type counts, and "<metadata" is not a meta tag.
    const DetectionCase cases[] = {
        {"Utf8Mark", "\xEF\xBB\xBF<meta charset=gb2312>" + gbkText, Utf8, EncodingEvidence::ByteOrderMark},
        {"Utf16LittleMark", std::string("\xFF\xFE<\0", 4), Utf8, EncodingEvidence::ByteOrderMark},
        {"Utf16BigMark", std::string("\xFE\xFF\0<", 4), Utf8, EncodingEvidence::ByteOrderMark},
        {"MetaCharsetBeatsBytes", "<META CHARSET=\"GB2312\">" + utf8Text, Gbk, EncodingEvidence::MetaCharset},
        {"HttpEquivForm",
         "<meta http-equiv=Content-Type content='text/html; charset=utf-8'>" + utf8Text, Utf8,
         EncodingEvidence::MetaCharset},
        {"Latin1Alias", "<meta charset=' latin1 '>caf\xE9", Western, EncodingEvidence::MetaCharset},
        {"AsciiAlias", "<meta charset=us-ascii>" + gbkText, Western, EncodingEvidence::MetaCharset},
        {"GbkAliasOverAscii", "<meta charset=x-gbk>plain", Gbk, EncodingEvidence::MetaCharset},
        {"DeclaredUtf8OverAscii", "<meta charset=utf8>plain", Utf8, EncodingEvidence::MetaCharset},
        {"DeclaredUtf8OverGbk", "<meta charset=utf-8>" + gbkText, Gbk, EncodingEvidence::Default},
        {"UnknownLabelThenBytes", "<meta charset=koi8-r>" + utf8Text, Utf8, EncodingEvidence::Utf8Bytes},
        {"UnknownLabelThenDefault", "<meta charset=koi8-r>" + gbkText, Gbk, EncodingEvidence::Default},
        {"EquivOtherThanContentType", "<meta http-equiv=refresh content='0; charset=gbk'>" + utf8Text, Utf8,
         EncodingEvidence::Utf8Bytes},
        {"MetaPastTheFirst1024Bytes", std::string(1024, ' ') + "<meta charset=gb2312>" + utf8Text, Utf8,
         EncodingEvidence::Utf8Bytes},
        {"NotAMetaTag", "<metadata charset=gb2312>" + utf8Text, Utf8, EncodingEvidence::Utf8Bytes},
        {"Utf8Bytes", "<p>" + utf8Text, Utf8, EncodingEvidence::Utf8Bytes},
        {"GbkBytes", "<p>" + gbkText, Gbk, EncodingEvidence::Default},
        {"AsciiOnly", "<p>plain", Gbk, EncodingEvidence::Default},
        {"OverlongUtf8", "<p>\xC0\xAF", Gbk, EncodingEvidence::Default},
        {"Utf8Surrogate", "<p>\xED\xA0\x80", Gbk, EncodingEvidence::Default},
        {"Utf8CutAtTheEnd", "<p>\xE4\xB8", Gbk, EncodingEvidence::Default},
        {"Empty", "", Gbk, EncodingEvidence::Default},
    };
    for (const DetectionCase& c : cases) {
        const EncodingDetection found = DetectPageEncoding(c.bytes);
        EXPECT_EQ(found.encoding, c.encoding) << c.name;
        EXPECT_EQ(found.evidence, c.evidence) << c.name;
    }
}

TEST(PageEncodingDetection, PreparedBytesLoseTheMarkAndUtf16BecomesUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string prepared;
        PageEncoding encoding;
    };
    // Both the unpaired surrogate and the odd last byte become a replacement character, shown as
    // the two repeated three-byte tails. Without a mark the bytes are left alone and the result is
    // Gbk.
    const Case cases[] = {
        {"Utf8Mark", "\xEF\xBB\xBF<p>\xE4\xB8\xAD", "<p>\xE4\xB8\xAD", Utf8},
        // "<p>中😀" then an unpaired high surrogate and an odd last byte.
        {"Utf16Little", std::string("\xFF\xFE<\0p\0>\0\x2D\x4E\x3D\xD8\x00\xDE\x3D\xD8x", 17),
         "<p>\xE4\xB8\xAD\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD", Utf8},
        {"Utf16Big", std::string("\xFE\xFF\0<\0p\0>\x4E\x2D", 10), "<p>\xE4\xB8\xAD", Utf8},
        {"NoMark", "<p>\xD6\xD0", "<p>\xD6\xD0", Gbk},
    };
    for (const Case& c : cases) {
        std::string bytes = c.bytes;
        // PreparePageBytes rewrites its argument in place and returns the encoding it chose.
        EXPECT_EQ(PreparePageBytes(bytes), c.encoding) << c.name;
        EXPECT_EQ(bytes, c.prepared) << c.name;
    }
}

TEST(PageEncodingDetection, TheReaderGivesTheDocumentItsEncoding) {
    const std::string page = std::string("\xFF\xFE<\0B\0>\0\xE9\0", 10);  // <B>é in UTF-16LE
    TSectionList document;
    TAnchorNames names;
    ParseHtmlBuffer(document, names, page.data(), page.size());
    // The UTF-16 page is read as UTF-8, so é comes out as two bytes.
    EXPECT_EQ(document.Encoding, Utf8);
    EXPECT_EQ(SectionTexts(document), std::vector<std::string>{"\xC3\xA9"});

    const std::string western = "<meta charset=windows-1252>caf\xE9";
    // Reusing the document shows that each parse sets Encoding anew.
    ParseHtmlBuffer(document, names, western.data(), western.size());
    EXPECT_EQ(document.Encoding, Western);
}

// Lines that begin with a mark read as the same page in a buffer: the mark is no text.
TEST(PageEncodingDetection, LinesDropTheMarkAsABufferDoes) {
    const std::vector<std::string> lines = {"\xEF\xBB\xBF<p>caf\xC3\xA9", "<B>x</B>"};
    // Joining the lines with CR gives the buffer the same line ends the lines entry sees.
    const std::string page = lines[0] + '\r' + lines[1] + '\r';
    TSectionList fromLines, fromBuffer;
    TAnchorNames names;
    ParseHtmlStrings(fromLines, names, lines);
    ParseHtmlBuffer(fromBuffer, names, page.data(), page.size());
    EXPECT_EQ(fromLines.Encoding, Utf8);
    EXPECT_EQ(SectionTexts(fromLines), SectionTexts(fromBuffer));
    // The first piece begins with "caf", so none of the mark's bytes were read as text.
    EXPECT_EQ(SectionTexts(fromLines).front().substr(0, 3), "caf");
}

}  // namespace
}  // namespace tarnivel::testing
