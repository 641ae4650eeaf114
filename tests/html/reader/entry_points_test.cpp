/*
 * Checks that the four ways of handing a page to the reader (a file on disk, a memory buffer, an
 * input stream and a list of lines) yield the same text sections, and how each one treats the end
 * byte, open comments, missing files, pipes, empty input and truncated input. The EntryPoints
 * fixture writes temporary files, parses each input into a fresh section list and reduces the
 * result with SectionTexts to the non-empty text sections in order. TearDown removes every file
 * WriteFile created. The text-mode entries are checked separately: there each line gives its own
 * piece, and tags and references stay as bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "document_probe.h"
#include "html/reader/scanner/reader_errors.h"

namespace tarnivel::testing {
namespace {

// The texts of the sections that hold text, in document order.
using Pieces = std::vector<std::string>;

// Splits text at LF into the lines a caller would hand to the lines entries.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // A last line with no LF is still kept, but text that ends in LF gives no empty last line, so
    // "a\nb\n" gives {"a","b"} and "" gives no lines at all.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

class EntryPoints : public ::testing::Test {
protected:
    // The process id and a per-fixture counter keep paths apart between test processes and between
    // calls in one test. Each path is recorded so TearDown can delete it.
    std::string WriteFile(const std::string& content) {
        auto path = std::filesystem::path(::testing::TempDir()) /
                    ("reader_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".htm");
        // The temporary ofstream is closed at the end of the statement, so the whole content is on
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        files_.push_back(path);
        return path.string();
    }
    void TearDown() override {
        for (const auto& f : files_) std::filesystem::remove(f);
    }

    Pieces FromFile(const std::string& content) {
        TSectionList sink;
        TAnchorNames names;
        ParseHtmlFile(sink, names, WriteFile(content));
        return SectionTexts(sink);
    }
    Pieces FromBuffer(const std::string& content) {
        TSectionList sink;
        TAnchorNames names;
        ParseHtmlBuffer(sink, names, content.data(), content.size());
        return SectionTexts(sink);
    }
    Pieces FromStream(const std::string& content) {
        TSectionList sink;
        TAnchorNames names;
        std::istringstream stream(content);
        stream.ignore(3);  // the entry reads from the start whatever the position
        ParseHtmlStream(sink, names, stream);
        return SectionTexts(sink);
    }
    // Lines are split at LF only, so a CR that came before an LF stays at the end of the line
    // handed over.
    Pieces FromLines(const std::string& content) {
        TSectionList sink;
        TAnchorNames names;
        ParseHtmlStrings(sink, names, LinesOf(content));
        return SectionTexts(sink);
    }

private:
    int counter_ = 0;
    std::vector<std::filesystem::path> files_;
};

// Each case expects exactly one text section holding `text`; font changes such as <B> stay inside
// that one section.
struct HtmlCase {
    const char* name;
    std::string input;
    std::string text;
};

TEST_F(EntryPoints, EverySourceGivesTheSameText) {
    // Long inputs cross the stream's 250-byte chunks and the file's 64 KiB blocks, with a
    // reference and a line end split across the boundaries.
    const std::size_t bs = 65536 - 1 - 249 - 5;  // puts the line end across the first file block's end
    // Tracing the offsets: '&' sits at index 249, the last byte of the first 250-byte chunk, so
    // "amp;" falls in the next chunk. 249 + 5 + 65281 = 65535, so the CR is the last byte of the
    // first 64 KiB block and the LF is the first byte of the second.
    std::string longInput = std::string(249, 'a') + "&amp;" + std::string(bs, 'b') + "\r\n" + "<B>c</B>\n";
    // The reference becomes '&', CR LF folds to one space, and the bold "c" plus the final LF add
    // " c " to the same section.
    std::string longText = std::string(249, 'a') + "&" + std::string(bs, 'b') + " c ";
    // In "Tags" the expected text leaves out "after", so text after the closing BODY gives
    // nothing. "Comment" shows that a comment may span lines and that "--" inside it does not
    // close it.
    const HtmlCase cases[] = {
        {"Tags", "<HTML><BODY>Hello <B>world</B>!</BODY>\nafter", "Hello world!"},
        {"WhiteSpace", "  one\n\n   two  \n", "one two "},
        {"References", "A&amp;B &#65;&lt;\n", "A&B A< "},
        {"Comment", "x <!-- a\nb -- c\n--> y\n", "x y "},
        {"Long", longInput, longText},
    };
    // Agreement from the lines entry also shows that the boundaries between handed lines read as
    // line ends.
    for (const HtmlCase& c : cases) {
        Pieces expected = {c.text};
        EXPECT_EQ(FromFile(c.input), expected) << c.name;
        EXPECT_EQ(FromBuffer(c.input), expected) << c.name;
        EXPECT_EQ(FromStream(c.input), expected) << c.name;
        EXPECT_EQ(FromLines(c.input), expected) << c.name;
    }
}

TEST_F(EntryPoints, EndByteEndsTheDocument) {
    // The literal is split because "after" begins with 'a', a hex digit that would otherwise
    // extend the \x1A escape.
    const std::string input =
        "before\x1A"
        "after <B>more</B>";
    EXPECT_EQ(FromFile(input), Pieces{"before"});
    EXPECT_EQ(FromBuffer(input), Pieces{"before"});
    EXPECT_EQ(FromStream(input), Pieces{"before"});
    EXPECT_EQ(FromLines(input), Pieces{"before"});
}

// An end byte inside an unfinished tag drops the tag as well as everything after it.
TEST_F(EntryPoints, EndByteInsideTagReadsNothingAfterIt) { EXPECT_EQ(FromBuffer("a<B\x1A>b"), Pieces{"a"}); }

// The file entry treats an unclosed comment as the end of the page and keeps what came before it.
// The buffer, stream and lines entries throw EParseError instead.
TEST_F(EntryPoints, OpenCommentAtEndKeepsTextFromFileButFailsElsewhere) {
    const std::string input = "kept <!-- never closed\nlost";
    EXPECT_EQ(FromFile(input), Pieces{"kept "});
    EXPECT_THROW(FromBuffer(input), EParseError);
    EXPECT_THROW(FromStream(input), EParseError);
    EXPECT_THROW(FromLines(input), EParseError);
}

// The throw does not undo the work: sections built before the open declaration remain in the sink.
TEST_F(EntryPoints, OpenCommentStillHandsOverTheTextReadSoFar) {
    TSectionList sink;
    TAnchorNames names;
    // An unclosed "<!DOCTYPE" counts as an open comment, just like "<!--".
    const std::string input = "kept <!DOCTYPE";
    EXPECT_THROW(ParseHtmlBuffer(sink, names, input.data(), input.size()), EParseError);
    EXPECT_EQ(SectionTexts(sink), Pieces{"kept "});
}

TEST_F(EntryPoints, MissingFileRaisesInputOutputError) {
    TSectionList sink;
    TAnchorNames names;
    EXPECT_THROW(ParseHtmlFile(sink, names, "/nonexistent/dir/page.htm"), EInOutError);
    EXPECT_THROW(ParseTextFile(sink, names, "/nonexistent/dir/page.txt"), EInOutError);
    // TempDir names a directory, which cannot be read as a page either. After all three throws the
    // sink is still empty.
    EXPECT_THROW(ParseHtmlFile(sink, names, ::testing::TempDir()), EInOutError);
    EXPECT_EQ(Describe(sink), "");
}

// A file whose size is not known ahead (a pipe) is read to its end however long it is.
TEST_F(EntryPoints, PipeLongerThanOneReadIsReadWhole) {
    const auto path = std::filesystem::path(::testing::TempDir()) / ("reader_" + std::to_string(::getpid()) + ".fifo");
    // A FIFO left over from an earlier run would make mkfifo fail, so any old one is removed
    // first.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::string page;
    // Each "<p>lineN" opens a paragraph, giving 30000 text sections in about 349,000 bytes, which
    // is several 64 KiB blocks.
    for (int i = 0; i < 30000; ++i) page += "<p>line" + std::to_string(i);
    // Opening a FIFO blocks until both ends are open, so the writer needs its own thread. The
    // jthread would also join on scope exit.
    std::jthread writer([&] { std::ofstream(path, std::ios::binary) << page; });
    TSectionList sink;
    TAnchorNames names;
    ParseHtmlFile(sink, names, path.string());
    writer.join();
    std::filesystem::remove(path);
    const Pieces texts = SectionTexts(sink);
    // ASSERT stops the test here, so back() is only reached when all sections are present.
    ASSERT_EQ(texts.size(), 30000u);
    EXPECT_EQ(texts.back(), "line29999");
}

TEST_F(EntryPoints, EmptyInputsGiveNothing) {
    EXPECT_EQ(FromFile(""), Pieces{});
    EXPECT_EQ(FromBuffer(""), Pieces{});
    EXPECT_EQ(FromStream(""), Pieces{});
    EXPECT_EQ(FromLines(""), Pieces{});
    TSectionList sink;
    TAnchorNames names;
    // A null pointer with zero size is accepted and produces no sections.
    ParseHtmlBuffer(sink, names, nullptr, 0);
    EXPECT_EQ(Describe(sink), "");
}

struct HostileCase {
    const char* name;
    std::string input;
    Pieces pieces;
    bool openComment;  // buffers raise; files keep the pieces
};

// Beyond the cases named above: the end byte, an unclosed quoted value and a tag name cut at the
// end all drop the unfinished tag. A lone CR reads as a space, NUL bytes leave no text, and in
// "<!--->" the "-->" overlaps the opening, so the comment stays open.
TEST_F(EntryPoints, TruncatedAndOddInputsEndCleanly) {
    const HostileCase cases[] = {
        {"LessThanAtEnd", "a<", {"a<"}, false},
        {"AmpersandAtEnd", "a&", {"a&"}, false},
        {"NumericStartAtEnd", "a&#", {"a&#"}, false},
        {"UnterminatedDoubleQuote", "<A HREF=\"x", {}, false},
        {"UnterminatedSingleQuoteThenText", "<A HREF='x>y", {}, false},
        {"TagNameAtEnd", "x<H", {"x"}, false},
        {"LoneCarriageReturn", "a\rb\r", {"a b "}, false},
        {"NulBytes", std::string("\0a\0", 3), {"a"}, false},
        {"HalfOpenedComment", "a<!-", {"a"}, true},
        {"ThreeDashesDoNotClose", "a<!--->b", {"a"}, true},
        {"CommentInsideUnterminatedTag", "x<B <!-- y", {"x"}, true},
    };
    // For the buffer entry the pieces must match whether or not it threw, because the sink keeps
    // what was read before the error.
    for (const HostileCase& c : cases) {
        EXPECT_EQ(FromFile(c.input), c.pieces) << c.name;
        TSectionList sink;
        TAnchorNames names;
        bool raised = false;
        try {
            ParseHtmlBuffer(sink, names, c.input.data(), c.input.size());
        } catch (const EParseError&) {
            raised = true;
        }
        EXPECT_EQ(raised, c.openComment) << c.name;
        EXPECT_EQ(SectionTexts(sink), c.pieces) << c.name;
    }
}

TEST(ParsesOnThreads, KeepTheirStateApart) {
    // Each parse owns its reader state; interleaved parses would mix comments, pushed-back
    // bytes and tokens if any of it were shared.
    const std::string first = std::string(3000, 'a') + "<!-- x -->\r\n&amp;<B>b</B>";
    const std::string second = std::string(3000, 'z') + "\n\r<I>&#65;</I><!DOCTYPE y>";
    auto parseMany = [](const std::string& input, Pieces& last) {
        for (int i = 0; i < 200; ++i) {
            TSectionList sink;
            TAnchorNames names;
            ParseHtmlBuffer(sink, names, input.data(), input.size());
            last = SectionTexts(sink);
            // A parse that gives anything other than one piece ends the loop, so that result is
            // the one compared below.
            if (last.size() != 1) return;
        }
    };
    Pieces fromFirst;
    Pieces fromSecond;
    // std::thread copies its arguments, so std::cref and std::ref are needed to bind the lambda's
    // reference parameters.
    std::thread one(parseMany, std::cref(first), std::ref(fromFirst));
    std::thread two(parseMany, std::cref(second), std::ref(fromSecond));
    one.join();
    two.join();
    // In the first input the comment vanishes, CR LF becomes one space and &amp; becomes '&'. In
    // the second, LF CR folds to one space, &#65; gives 'A' and the DOCTYPE vanishes.
    EXPECT_EQ(fromFirst, Pieces{std::string(3000, 'a') + " &b"});
    EXPECT_EQ(fromSecond, Pieces{std::string(3000, 'z') + " A"});
}

struct TextCase {
    const char* name;
    std::vector<std::string> lines;
    Pieces pieces;
};

// An empty line shows as a one-space piece and a tab as a space. The lines entry adds one final
// space piece unless the end byte stops it first. A comment that spans two lines joins "a" and "d"
// into one piece.
TEST(TextMode, EveryLineIsOnePieceWithBytesKept) {
    const TextCase cases[] = {
        {"Lines", {"a  b", "", "\tc"}, {"a  b", " ", " c", " "}},
        {"TagsAndReferencesAreText", {"<B>x</B> &amp;"}, {"<B>x</B> &amp;", " "}},
        {"CommentsStillHide", {"a<!-- b", "c -->d"}, {"ad", " "}},
        {"Gb2312Kept", {"\xC4\xE3\xBA\xC3"}, {"\xC4\xE3\xBA\xC3", " "}},
        {"EndByteEnds",
         {"a\x1A"
          "b",
          "c"},
         {"a"}},
    };
    for (const TextCase& c : cases) {
        TSectionList sink;
        TAnchorNames names;
        ParseTextStrings(sink, names, c.lines);
        EXPECT_EQ(SectionTexts(sink), c.pieces) << c.name;
    }
}

// Blank lines between CR LF pairs give the " " piece. The text file swallows its open comment and
// the "lost" line, while the lines entry throws on the same comment.
TEST_F(EntryPoints, TextFileKeepsLinesAndSwallowsOpenComment) {
    TSectionList sink;
    TAnchorNames names;
    ParseTextFile(sink, names, WriteFile("one\r\n\r\ntwo  <!-- open\r\nlost"));
    EXPECT_EQ(SectionTexts(sink), (Pieces{"one", " ", "two  "}));

    TSectionList fromLines;
    EXPECT_THROW(ParseTextStrings(fromLines, names, {"x<!--"}), EParseError);
}

// The final LF gives an empty last line, which shows as " ".
TEST_F(EntryPoints, TextFileEndingInLineEndGetsEmptyLastLine) {
    TSectionList sink;
    TAnchorNames names;
    ParseTextFile(sink, names, WriteFile("a\nb\n"));
    EXPECT_EQ(SectionTexts(sink), (Pieces{"a", "b", " "}));
}

}  // namespace
}  // namespace tarnivel::testing
