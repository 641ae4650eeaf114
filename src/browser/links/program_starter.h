#pragma once

#include <QString>
#include <QStringList>

namespace tarnivel {

// How the browser starts what a link points to. Nothing here waits for what it started, and
// nothing goes through a shell: a link cannot make the parameter text a command.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts `program` itself with `arguments`, each handed over as it is.
    virtual void startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a sound or media file with the desktop's default application for it.
    virtual void openWithDesktop(const QString& file) = 0;
};

// The starter of the running program: detached processes and the desktop's services. A failure
// to start is silent, as a click on a dead link is.
class DetachedProgramStarter : public ProgramStarter {
public:
    void startProgram(const QString& program, const QStringList& arguments) override;
    void openWithDesktop(const QString& file) override;
};

}  // namespace tarnivel
