#include "app/window/program_environment.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace tarnivel {

ProgramEnvironment::ProgramEnvironment() : settingsFolder_(std::make_unique<QTemporaryDir>()) {
    // "qt_zh_CN" gathers the catalogues of every Qt module installed; qtbase's alone is the
    // fallback where the gathering one is missing.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qt_zh_CN", "qtbase_zh_CN"}) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QString::fromLatin1(name), folder)) continue;
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
        break;
    }

    // Where no folder can be made, settings go to a path that cannot be written: they are lost
    // at once rather than kept.
    const QString settings = settingsFolder_->isValid() ? settingsFolder_->path() : QStringLiteral("/dev/null");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings);
}

ProgramEnvironment::~ProgramEnvironment() {
    for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace tarnivel
