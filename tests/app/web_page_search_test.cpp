#include "app/conversion/web_page_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;

TEST(FindWebPagesBelow, HtmThenHtmlEachBreadthFirstAndNoEndlessLinks) {
    const testing::ScratchFolder scratch("search");
    const fs::path root = scratch.path();
    for (const char* name : {"b.htm", "a.HTML", "notes.txt", ".hidden.htm", "sub/z.Htm", "sub/deep/c.htm",
                             "sub/y.html", ".dir/d.htm", "xhtm"}) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << "x";
    }
    fs::create_directory_symlink(root, root / "sub" / "loop");
    const std::string r = root.string() + "/";
    EXPECT_EQ(FindWebPagesBelow(root.string()),
              (std::vector<std::string>{r + "b.htm", r + ".dir/d.htm", r + "sub/z.Htm", r + "sub/deep/c.htm",
                                        r + "a.HTML", r + "sub/y.html"}));
    EXPECT_TRUE(FindWebPagesBelow((root / "absent").string()).empty());
}

// One walk gives a list for each extension, each in the order a walk for it alone would give;
// a link to a page counts as a page, a broken link or a link to a folder does not.
TEST(FindFilesBelow, OneListPerExtensionFromOneWalk) {
    const testing::ScratchFolder scratch("search-lists");
    const fs::path root = scratch.path();
    for (const char* name : {"b.htm", "a.html.gz", "sub/c.HTM.GZ", "sub/d.htm", "sub/e.gz", "f.htm.gz"}) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << "x";
    }
    fs::create_symlink(root / "b.htm", root / "sub" / "link.htm");
    fs::create_symlink(root / "gone.htm", root / "broken.htm");
    fs::create_directory_symlink(root / "sub", root / "folder.htm");
    const std::string r = root.string() + "/";
    EXPECT_EQ(FindFilesBelow(root.string(), {".htm", ".html", ".htm.gz", ".html.gz"}),
              (std::vector<std::vector<std::string>>{{r + "b.htm", r + "sub/d.htm", r + "sub/link.htm"},
                                                     {},
                                                     {r + "f.htm.gz", r + "sub/c.HTM.GZ"},
                                                     {r + "a.html.gz"}}));
}

}  // namespace
}  // namespace tarnivel
