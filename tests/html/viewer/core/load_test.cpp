/*
 * Tests how ViewerCore loads HTML files, plain-text files, pictures and in-memory buffers, and
 * what each load keeps or resets: scroll offset, history, file name, file type, title and anchor
 * position. Every test drives the ViewerTest fixture's viewer, writes its pages with write() and
 * longPage(), and checks the outcome through the viewer's accessors and the fixture's processing
 * and historyChanges values. TopText reads the section at the current vertical offset, which lets
 * the anchor test tell where a jump landed. Failing loads are expected to raise and to leave the
 * earlier document, name and title in place.
 */
#include <stdexcept>

#include "html/document/text/preformatted.h"
#include "html/document/text/text_section.h"
#include "html/reader/scanner/reader_errors.h"
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

// The text of the section at the top of the view.
std::string TopText(ViewerCore& viewer) {
    // FindSectionAtY gives the section that holds a y; passing the vertical offset gives the one
    // at the top edge of the view.
    const auto found = viewer.Document().FindSectionAtY(viewer.VerticalOffset());
    const auto* text = dynamic_cast<const TSection*>(found.section);
    // Only the first PosCount bytes of TextBytes are compared. A section that is not a TSection
    // yields an empty string, so a find on it fails the test rather than dereferencing null.
    return text ? text->TextBytes.substr(0, static_cast<size_t>(text->PosCount)) : std::string();
}

TEST_F(ViewerTest, AnchorAfterHashIsFoundInAnyCase) {
    const std::string page = write("page.htm", longPage(60, 30, "Chapter2"));
    // The four spellings differ only in case, and each must land on the same paragraph, so anchor
    // lookup ignores case.
    for (const char* anchor : {"Chapter2", "chapter2", "CHAPTER2", "cHaPtEr2"}) {
        SCOPED_TRACE(anchor);
        viewer.ClearDocument();
        viewer.LoadHtmlFile(page + "#" + anchor);
        EXPECT_GT(viewer.VerticalOffset(), 0);
        // The anchor sits at paragraph 30, so the top section's text must start with "p30".
        EXPECT_EQ(TopText(viewer).find("p30"), 0u) << TopText(viewer);
        // The stored name is the part before the '#', without the anchor.
        EXPECT_EQ(viewer.LoadedFileName(), page);
    }
}

TEST_F(ViewerTest, MissingAnchorKeepsThePositionWithinTheNewHeight) {
    const std::string tall = write("tall.htm", longPage(80));
    const std::string shorter = write("short.htm", longPage(20));
    viewer.LoadHtmlFile(tall);
    // An offset far past the end is clamped, so bottomOfTall is the tall page's greatest offset.
    viewer.SetVerticalOffset(100000);
    const int bottomOfTall = viewer.VerticalOffset();
    // Forty pixels above the bottom, so a kept position can be told apart from a clamped one.
    viewer.SetVerticalOffset(bottomOfTall - 40);
    viewer.LoadHtmlFile(tall + "#nowhere");
    EXPECT_EQ(viewer.VerticalOffset(), bottomOfTall - 40);

    viewer.LoadHtmlFile(shorter + "#nowhere");
    // The shorter page cannot reach bottomOfTall - 40; the offset is clamped to its own greatest
    // value, the document height less the panel height.
    EXPECT_EQ(viewer.VerticalOffset(), viewer.DocumentHeight() - viewer.Arrangement().PanelHeight);
    EXPECT_LT(viewer.VerticalOffset(), bottomOfTall - 40);
}

TEST_F(ViewerTest, SameFileAgainKeepsScrollAndAddsNoHistory) {
    // History stays empty at the default max count of 0, so it is enabled first.
    viewer.SetHistoryMaxCount(6);
    const std::string a = write("a.htm", longPage(60));
    const std::string b = write("b.htm", longPage(60));
    viewer.LoadHtmlFile(a);
    viewer.SetVerticalOffset(200);
    // Loading the file already shown keeps offset 200 and adds no second history entry.
    viewer.LoadHtmlFile(a);
    EXPECT_EQ(viewer.VerticalOffset(), 200);
    EXPECT_EQ(viewer.HistoryFiles().size(), 1u);

    viewer.LoadHtmlFile(b);
    EXPECT_EQ(viewer.VerticalOffset(), 0) << "a new file starts at the top";
    EXPECT_EQ(viewer.HistoryFiles().size(), 2u);
}

TEST_F(ViewerTest, MissingFileRaisesWithTheCutNameAndKeepsTheDocument) {
    const std::string page = write("kept.htm", "<title>Kept</title><p>kept text</p>");
    viewer.SetHistoryMaxCount(6);
    viewer.LoadHtmlFile(page);
    const int sections = viewer.Document().Count();
    // Counted from here, so only changes made by the failing loads would show.
    const int historyBefore = historyChanges;
    processing.clear();

    struct Case {
        std::string name;
        std::string message;
    };
    const std::string absent = (dir / "absent.htm").string();
    // The loader cuts the name at its first '#', so this path becomes dir/"dir" and the message
    // names that.
    const std::string hashed = (dir / "dir#1" / "x.htm").string();
    const Case cases[] = {
        {absent, "Can't locate file: " + absent},
        {absent + "#top", "Can't locate file: " + absent},
        // A real directory "dir#1" does not help: the name is cut at its "#".
        {hashed, "Can't locate file: " + (dir / "dir").string()},
    };
    // The directory and file are made only after the cases are built; the third case then fails
    // only because of the cut.
    std::filesystem::create_directories(dir / "dir#1");
    write("dir#1/x.htm", "<p>unreachable</p>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            viewer.LoadHtmlFile(c.name);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            // The message is "Can't locate file: " followed by the name as cut at '#'.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // After each raise the viewer is no longer busy, and the old document, name and title
        // remain.
        EXPECT_FALSE(viewer.Busy());
        EXPECT_EQ(viewer.Document().Count(), sections);
        EXPECT_EQ(viewer.LoadedFileName(), page);
        EXPECT_EQ(viewer.PageTitle(), "Kept");
    }
    EXPECT_EQ(historyChanges, historyBefore);
    // Each of the three failing loads still sends processing on and then off: three true/false
    // pairs.
    EXPECT_EQ(processing, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(ViewerTest, EmptyNameDoesNothing) {
    const std::string page = write("p.htm", "<p>text</p>");
    viewer.LoadHtmlFile(page);
    processing.clear();
    // None of the three load kinds starts processing for an empty name, and the loaded name stays.
    viewer.LoadHtmlFile("");
    viewer.LoadPlainTextFile("");
    viewer.LoadPictureFile("");
    EXPECT_TRUE(processing.empty());
    EXPECT_EQ(viewer.LoadedFileName(), page);
}

TEST_F(ViewerTest, LoadsAreIgnoredWhileBusy) {
    const std::string first = write("first.htm", "<title>First</title><p>one</p>");
    const std::string second = write("second.htm", "<title>Second</title><p>two</p>");
    // This handler replaces the fixture's, so it records into processing itself before trying a
    // second load.
    viewer.OnProcessing = [&](ViewerCore& sender, bool on) {
        processing.push_back(on);
        if (on) sender.LoadHtmlFile(second);
    };
    viewer.LoadHtmlFile(first);
    EXPECT_EQ(viewer.PageTitle(), "First");
    // The load asked for while busy is dropped: the title stays First and only one on/off pair is
    // seen.
    EXPECT_EQ(processing, (std::vector<bool>{true, false}));
}

TEST_F(ViewerTest, PlainTextFileGivesOnePreformattedLinePerLine) {
    // CRLF line ends, an empty line and leading spaces, with markup that must stay text.
    const std::string file = write("notes.txt", "first <b>line</b>\r\n\r\n  third\r\n");
    viewer.SetDefPreFontName("Liberation Mono");
    viewer.LoadPlainTextFile(file);
    EXPECT_EQ(viewer.LoadedFileType(), TextType);
    ASSERT_GE(viewer.Document().Count(), 3);
    int lines = 0;
    for (const auto& section : viewer.Document().Sections) {
        // Sections with no text are skipped; every other one must be a TPreFormated line in the
        // preformatted font set above.
        if (section->PosCount == 0) continue;
        const auto* line = dynamic_cast<const TPreFormated*>(section.get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->FontRuns[0].RunFont().face, "Liberation Mono");
        ++lines;
    }
    EXPECT_GE(lines, 3);
    viewer.SelectAllText();
    // The tags are not parsed: the selected text holds them byte for byte.
    EXPECT_NE(SelectedText(viewer.Document()).find("first <b>line</b>"), std::string::npos);
}

TEST_F(ViewerTest, PictureFileIsTheOnlyContentAndHasNoTitle) {
    const std::string picture = write("photo.gif", "GIF89a");
    // A titled page is loaded first, so the empty title afterwards shows the picture load reset
    // it.
    viewer.LoadHtmlFile(write("titled.htm", "<title>Titled</title><p>text</p>"));
    viewer.LoadPictureFile(picture);
    EXPECT_EQ(viewer.PageTitle(), "");
    EXPECT_EQ(viewer.LoadedFileType(), ImgType);
    EXPECT_EQ(viewer.LoadedFileName(), picture);
    // Nothing but the picture: no text, at most the one image marker.
    EXPECT_EQ(documentBytes(0, viewer.Document().TextLength()).find_first_not_of(ImageMarker), std::string::npos);
    // With no text at all, the document is at most the single image marker.
    EXPECT_LE(viewer.Document().TextLength(), 1);
}

TEST_F(ViewerTest, PictureNamesThatBreakTheElementLoadQuietly) {
    // A name past 255 bytes loses the element's end; quotes and ">" end it early.
    const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e') + "/" + std::string(60, 'f');
    std::filesystem::create_directories(dir / deep);
    for (const std::string& name : {deep + "/long.gif", std::string("q\"uote>.gif"), std::string("<b>.gif")}) {
        SCOPED_TRACE(name);
        const std::string file = write(name, "GIF89a");
        viewer.LoadPictureFile(file);
        // Whatever the name does to the element, the file name is recorded, the title is empty and
        // the viewer is not left busy.
        EXPECT_EQ(viewer.LoadedFileName(), file);
        EXPECT_EQ(viewer.PageTitle(), "");
        EXPECT_FALSE(viewer.Busy());
    }
}

TEST_F(ViewerTest, BufferLoadClearsTheFileNameAndScrollsToTheTop) {
    viewer.LoadHtmlFile(write("long.htm", longPage(60)));
    viewer.SetVerticalOffset(300);
    const std::string page = "<title>Sample</title><p>buffer text</p>";
    // A buffer load after a scrolled file clears the file name, sets HTMLType and returns to
    // offset 0.
    viewer.LoadHtmlBuffer(page.data(), page.size());
    EXPECT_EQ(viewer.LoadedFileName(), "");
    EXPECT_EQ(viewer.LoadedFileType(), HTMLType);
    EXPECT_EQ(viewer.PageTitle(), "Sample");
    EXPECT_EQ(viewer.VerticalOffset(), 0);
    EXPECT_FALSE(viewer.Busy());
}

TEST_F(ViewerTest, BufferParseErrorStillLaysOutWhatWasRead) {
    viewer.LoadHtmlFile(write("before.htm", "<p>before</p>"));
    // The comment is never closed, so parsing raises EParseError; the paragraph before it must
    // still be laid out and selectable.
    const std::string page = "<p>kept words</p><!-- never closed";
    EXPECT_THROW(viewer.LoadHtmlBuffer(page.data(), page.size()), EParseError);
    EXPECT_FALSE(viewer.Busy());
    EXPECT_EQ(viewer.LoadedFileName(), "") << "the document no longer shows the file";
    EXPECT_GT(viewer.DocumentHeight(), 0);
    viewer.SelectAllText();
    EXPECT_NE(SelectedText(viewer.Document()).find("kept"), std::string::npos);
}

TEST_F(ViewerTest, ScriptsReachTheHandlerOnlyWhenOneIsSet) {
    const std::string file = write("script.htm", "<script language=JavaScript>x = 1;</script><p>shown</p>");
    // The first load runs with no OnScript set; only the reload after setting it delivers the
    // script, so exactly one call is expected.
    viewer.LoadHtmlFile(file);
    std::vector<std::string> scripts;
    viewer.OnScript = [&](ViewerCore&, std::string_view language, std::string_view script) {
        scripts.push_back(std::string(language) + ":" + std::string(script));
    };
    viewer.ReloadFile();
    ASSERT_EQ(scripts.size(), 1u);
    // rfind at position 0 is a starts-with test on "language:script".
    EXPECT_EQ(scripts.front().rfind("JavaScript:x = 1;", 0), 0u) << scripts.front();
}

TEST_F(ViewerTest, ReloadKeepsThePositionAndReadsTheFileAnew) {
    const std::string file = write("r.htm", longPage(60));
    viewer.LoadHtmlFile(file);
    viewer.SetVerticalOffset(250);
    // The file is rewritten longer, so a greater height shows the reload read the file again; the
    // offset of 250 is kept.
    write("r.htm", longPage(70));
    const int heightBefore = viewer.DocumentHeight();
    viewer.ReloadFile();
    EXPECT_GT(viewer.DocumentHeight(), heightBefore);
    EXPECT_EQ(viewer.VerticalOffset(), 250);
}

TEST_F(ViewerTest, ClearDocumentForgetsPageValuesButNotTheFile) {
    const std::string file = write("c.htm", "<title>T</title><base href=\"http://x/\"><a name=top></a><p>t</p>");
    viewer.LoadHtmlFile(file);
    ASSERT_FALSE(viewer.AnchorNames().empty());
    viewer.ClearDocument();
    EXPECT_EQ(viewer.Document().Count(), 0);
    EXPECT_TRUE(viewer.AnchorNames().empty());
    EXPECT_EQ(viewer.PageTitle(), "");
    EXPECT_EQ(viewer.BaseLocation(), "");
    // With no content, the vertical bar is no longer needed.
    EXPECT_FALSE(viewer.Arrangement().VerticalNeeded);
    EXPECT_EQ(viewer.LoadedFileName(), file);
    viewer.SetBaseLocation("/somewhere/");
    // Only the first SetBaseLocation after clearing takes effect; the second leaves "/somewhere/".
    viewer.SetBaseLocation("/elsewhere/");
    EXPECT_EQ(viewer.BaseLocation(), "/somewhere/");
}

}  // namespace
}  // namespace tarnivel::testing
