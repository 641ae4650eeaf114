/*
 * Builds the font list from every installed family plus each listed Windows face whose mapped
 * family is installed, then sorts and removes duplicates, ignoring case.
 */
#include "browser/dialogs/screen_fonts.h"

#include <algorithm>

#include <QFontDatabase>

#include "platform/qt/font_mapping.h"

namespace tarnivel {

QStringList ScreenFontNames() {
    const QStringList installed = QFontDatabase::families();
    QStringList names = installed;
    static const char* const windowsFaces[] = {"Times New Roman", "Courier New", "Arial", "MS Sans Serif",
                                               "System", "宋体", "SimSun"};
    for (const char* face : windowsFaces) {
        // The check looks for the mapped family, but the name added is the face itself.
        if (installed.contains(familyForFace(face), Qt::CaseInsensitive)) names << QString::fromUtf8(face);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    // std::unique removes only neighbouring duplicates, so it depends on the case-insensitive sort
    // above to bring "Arial" and "arial" together.
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }),
                names.end());
    return names;
}

}  // namespace tarnivel
