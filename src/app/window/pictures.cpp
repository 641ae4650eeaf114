/*
 * Loads the program's compiled-in PNGs from ":/pictures/". Each public function first makes sure
 * the resource file is registered, then builds pixmaps or a multi-size icon from the names.
 */
#include "app/window/pictures.h"

#include <QFile>

// The resources live in a static library; the linker keeps them only when asked for by name.
static void LoadAppResources() { Q_INIT_RESOURCE(app); }

namespace tarnivel {
namespace {

void EnsureResources() {
    // The function-local static runs the registration once, on the first call from any of the
    // three functions.
    static const bool loaded = (LoadAppResources(), true);
    (void)loaded;
}

QString PicturePath(const QString& name) { return QStringLiteral(":/pictures/") + name + QStringLiteral(".png"); }

}  // namespace

QPixmap Picture(const QString& name) {
    EnsureResources();
    return QPixmap(PicturePath(name));
}

std::vector<QPixmap> PictureSeries(const QString& name) {
    EnsureResources();
    std::vector<QPixmap> frames;
    // Counts up from 0 and stops at the first missing index, so a gap ends the series. A name with
    // no frames gives an empty vector.
    for (int i = 0;; ++i) {
        const QString path = PicturePath(name + QLatin1Char('-') + QString::number(i));
        if (!QFile::exists(path)) break;
        frames.emplace_back(path);
    }
    return frames;
}

QIcon ProgramIcon() {
    EnsureResources();
    QIcon icon;
    for (const char* size : {"16", "32", "64", "128"})
        icon.addFile(PicturePath(QStringLiteral("tarnivel-") + QLatin1String(size)));
    return icon;
}

}  // namespace tarnivel
