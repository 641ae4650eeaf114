#pragma once

#include <string>
#include <vector>

namespace tarnivel {

// A page of the batch and the folder its text goes to.
struct PageInput {
    std::string Path;    // "-" for standard input
    std::string Folder;  // below the output directory: empty, or "a/b/" for a tree mirrored
};

// The pages a command line converts, in command-line order: a file as it is, a directory as
// every web page below it, compressed ones (".htm.gz", ".html.gz") included. With
// `mirrorTrees`, a page found below a directory keeps its folder relative to that directory.
std::vector<PageInput> ExpandInputPaths(const std::vector<std::string>& paths, bool mirrorTrees);

// A page and the text file it is written to, relative to the output directory.
struct PlannedPage {
    std::string Input;
    std::string Output;
};

// A page written under another name than its own, because an earlier page took that one.
struct RenamedPage {
    std::string Input;
    std::string Output;
    std::string Wanted;    // the name it would have had
    std::string WantedBy;  // the earlier page that has it
};

struct BatchPlan {
    std::vector<PlannedPage> Pages;  // to convert, in order, each once
    std::vector<RenamedPage> Renamed;
    std::vector<std::string> Folders;  // below the output directory, parents first
};

// The text file of each page: a page keeps the name the window gives it (its file name up to
// the first '.', plus ".TXT") unless an earlier page took it; then it has its file name without
// the last extension, and failing that, "-2", "-3", ... before ".TXT". A trailing ".gz" is no
// part of the name. Names that differ only in the case of a to z are the same name, so that a
// folder that folds case cannot merge two either. The order of the inputs alone decides, never
// the order of conversion. A page named twice is converted once.
BatchPlan PlanBatch(const std::vector<PageInput>& inputs);

}  // namespace tarnivel
