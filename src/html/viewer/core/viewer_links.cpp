/*
 * Follows the link under the mouse. A client hook may take the click over, and a bare fragment
 * only scrolls the page. Any other link is resolved to a local file and loaded as a page or a
 * picture, chosen by its extension. History is recorded here for anchor jumps; file loads record
 * their own.
 */
#include <filesystem>

#include "html/reader/builder/url_path.h"
#include "html/reader/scanner/value_text.h"
#include "html/viewer/core/load_name.h"
#include "html/viewer/core/viewer_core.h"

namespace tarnivel {
namespace {

// The extension with its dot, upper-cased and cut to five characters.
std::string UpperExtension(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string().substr(0, 5);
    for (char& c : extension) c = UpperAscii(c);
    return extension;
}

bool IsPageExtension(const std::string& e) { return e == ".HTM" || e == ".HTML"; }

bool IsPictureExtension(const std::string& e) {
    return e == ".BMP" || e == ".GIF" || e == ".JPG" || e == ".JPEG" || e == ".PNG";
}

bool IsDosPath(const std::string& base) { return LowerAscii(base) == "dospath"; }

// The directory part of a file name, with its closing separator.
std::string DirectoryOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

void ViewerCore::FollowHotSpot() {
    if (OnHotSpotClick) {
        bool handled = false;
        OnHotSpotClick(*this, hoverUrl_, handled);
        if (handled) return;
    }
    HistoryState before = CurrentState();
    if (!hoverUrl_.empty() && hoverUrl_.front() == '#') {
        if (JumpToAnchor(hoverUrl_)) RecordHistory(before);
        return;
    }
    const std::size_t hash = hoverUrl_.find('#');
    // The fragment keeps its '#'. With no '#', the substr(0, npos) below takes the whole link as
    // the file.
    const std::string fragment = hash == std::string::npos ? std::string() : hoverUrl_.substr(hash, MaxShortText);
    const std::string file = ResolveHotSpotFile(hoverUrl_.substr(0, hash));
    const std::string extension = UpperExtension(file);
    if (IsPageExtension(extension)) {
        if (file != loadedFileName_) {
            LoadHtmlFile(file + fragment);
        } else if (JumpToAnchor(fragment)) {
            // Only a found anchor records history, with the page being left marked as HTML.
            before.FileType = HTMLType;
            RecordHistory(before);
        }
    } else if (IsPictureExtension(extension)) {
        // A link with any other extension does nothing.
        LoadPictureFile(file);
    }
}

std::string ViewerCore::ResolveHotSpotFile(const std::string& url) {
    const std::string name = UrlToLocalPath(TrimControls(url));
    if (!name.empty() && name.front() == '/') return ExpandFileName(name);
    // A drive-letter name such as C:x.htm, or a base location of dospath, is returned as given,
    // without expansion.
    if ((name.size() >= 2 && name[1] == ':') || IsDosPath(baseLocation_)) return name;
    // A relative name joins the base location or, when there is none, the loaded file's directory.
    // For example, loaded /docs/a.htm with link b.htm gives /docs/b.htm.
    const std::string prefix = baseLocation_.empty() ? DirectoryOf(loadedFileName_) : UrlToLocalPath(baseLocation_);
    return ExpandFileName(prefix + name);
}

}  // namespace tarnivel
