/*
 * Starts programs as detached processes and opens files through the desktop's URL handler; neither
 * call's result is used.
 */
#include "browser/links/program_starter.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tarnivel {

void DetachedProgramStarter::startProgram(const QString& program, const QStringList& arguments) {
    QProcess::startDetached(program, arguments);
}

void DetachedProgramStarter::openWithDesktop(const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace tarnivel
