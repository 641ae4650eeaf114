#include "platform/qt/font_environment.h"

#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

extern char** environ;

namespace tarnivel {

namespace {

// "name size mtime" of a file; a missing file still counts, by its name alone.
std::string fileStamp(const char* path) {
    std::string stamp(path);
    struct stat status {};
    if (::stat(path, &status) == 0) {
        stamp += ' ' + std::to_string(status.st_size) + ' ' + std::to_string(status.st_mtim.tv_sec) + '.' +
                 std::to_string(status.st_mtim.tv_nsec);
    }
    return stamp;
}

void addLoadedObjects(std::vector<std::string>& items) {
    items.push_back("exe " + fileStamp("/proc/self/exe"));
    char target[4096];
    if (const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target - 1); n > 0) {
        target[n] = '\0';
        items.push_back("exe " + fileStamp(target));
    }
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // Picture plugins come and go with the pages; they measure nothing.
            if (!name.empty() && name.find("/imageformats/") == std::string_view::npos)
                static_cast<std::vector<std::string>*>(data)->push_back("lib " + fileStamp(info->dlpi_name));
            return 0;
        },
        &items);
}

void addFontconfig(std::vector<std::string>& items) {
    items.push_back("fontconfig " + std::to_string(FcGetVersion()));
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return;
    if (FcStrList* files = FcConfigGetConfigFiles(config)) {
        while (FcChar8* file = FcStrListNext(files)) items.push_back("conf " + fileStamp(reinterpret_cast<const char*>(file)));
        FcStrListDone(files);
    }
    for (const FcSetName which : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(config, which);
        if (!fonts) continue;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
            items.push_back("font " + std::to_string(index) + ' ' + fileStamp(reinterpret_cast<const char*>(file)));
        }
    }
}

void addEnvironment(std::vector<std::string>& items) {
    constexpr std::string_view prefixes[] = {"QT_", "FC_", "FONTCONFIG", "LANG", "LC_", "XDG_DATA_", "XDG_CONFIG_", "HOME="};
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable(*entry);
        if (std::any_of(std::begin(prefixes), std::end(prefixes), [&](std::string_view p) { return variable.starts_with(p); }))
            items.push_back("env " + std::string(variable));
    }
}

void addPlatform(std::vector<std::string>& items) {
    std::string platform = "qt " + std::string(qVersion()) + ' ' + QGuiApplication::platformName().toStdString();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        platform += ' ' + std::to_string(screen->logicalDotsPerInchX()) + ' ' + std::to_string(screen->logicalDotsPerInchY()) +
                    ' ' + std::to_string(screen->physicalDotsPerInch()) + ' ' + std::to_string(screen->devicePixelRatio());
    }
    items.push_back(platform);
}

}  // namespace

std::string fontEnvironmentFingerprint() {
    std::vector<std::string> items{"tarnivel font environment 1"};
    addPlatform(items);
    addLoadedObjects(items);
    addFontconfig(items);
    addEnvironment(items);
    // Order of discovery is not part of the environment.
    std::sort(items.begin() + 1, items.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string& item : items) {
        hash.addData(QByteArrayView(item.data(), static_cast<qsizetype>(item.size())));
        hash.addData(QByteArrayView("\n", 1));
    }
    return hash.result().toHex().left(32).toStdString();
}

}  // namespace tarnivel
