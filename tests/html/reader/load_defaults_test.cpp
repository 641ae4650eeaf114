/*
 * Checks that PrepareDocumentForLoad empties a parsed document and its anchor names, copies in the
 * viewer's face, size and charset, and sets fixed colours. A parse that follows then starts its
 * font runs from those values.
 */
#include "html/reader/builder/load_defaults.h"

#include <gtest/gtest.h>

#include "document_probe.h"

namespace tarnivel::testing {
namespace {

TEST(LoadDefaults, EmptyTheDocumentAndHandItTheViewersFontsAndColours) {
    // The page sets colours, an anchor and text, so each part of the reset can be seen.
    ParsedPage page("<BODY BGCOLOR=red TEXT=blue><A NAME=x>old");
    TViewerDefaults defaults;
    defaults.DefFontName = std::string(40, 'f');
    defaults.DefFontSize = 3;
    defaults.CharSet = GB2312_CHARSET;
    PrepareDocumentForLoad(page.document, page.names, defaults);

    EXPECT_EQ(page.document.Count(), 0);
    EXPECT_TRUE(page.names.empty());
    // The 40-byte face comes back as its first 33 bytes.
    EXPECT_EQ(page.document.DefaultFace, std::string(33, 'f'));
    EXPECT_EQ(page.document.DefaultFixedFace, "Courier New");
    // A DefFontSize of 3 shows up as BaseSize 6, and as 6 points in the run below.
    EXPECT_EQ(page.document.BaseSize, 6);
    EXPECT_EQ(page.document.CharSet, GB2312_CHARSET);
    EXPECT_EQ(page.document.BackColor, clBtnFace);
    EXPECT_EQ(page.document.DefaultTextColor, clBtnText);
    EXPECT_EQ(page.document.DefaultLinkColor, 0xFF0000u);

    // The next parse starts from those defaults.
    const std::string html = "<P>a<A HREF=l>b";
    ParseHtmlBuffer(page.document, page.names, html.data(), html.size());
    // FontRuns[0] of the last section is the run for "a", before the link starts.
    const TFontObj& plain = dynamic_cast<const TSection&>(*page.document.Sections.back()).FontRuns[0];
    EXPECT_EQ(plain.RunFont().face, std::string(33, 'f'));
    EXPECT_EQ(plain.RunFont().charSet, GB2312_CHARSET);
    EXPECT_EQ(plain.RunFont().sizePoints, 6);
    // The run colour is the default text colour with PaletteRelative set.
    EXPECT_EQ(plain.RunFont().color, clBtnText | PaletteRelative);
}

}  // namespace
}  // namespace tarnivel::testing
