#pragma once

#include <vector>

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tarnivel {

// The program's own pictures, compiled in: ":/pictures/NAME.png".
QPixmap Picture(const QString& name);
// NAME-0.png, NAME-1.png, ... as many as there are.
std::vector<QPixmap> PictureSeries(const QString& name);
// The program's icon in all its sizes.
QIcon ProgramIcon();

}  // namespace tarnivel
