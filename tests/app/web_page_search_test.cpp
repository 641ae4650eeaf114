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

}  // namespace
}  // namespace tarnivel
