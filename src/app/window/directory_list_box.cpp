#include "app/window/directory_list_box.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

namespace tarnivel {
namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int IndentStep = 2;  // blanks per level

QString Indent(int level) { return QString(level * IndentStep, QLatin1Char(' ')); }

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("DirectoryListBox1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(item->data(PathRole).toString()); });
}

void DirectoryListBox::SetDirectory(const QString& path) {
    QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(clean).isDir()) return;
    if (clean == directory_) return;
    directory_ = clean;
    Fill();
    emit DirectoryChanged(directory_);
}

void DirectoryListBox::Fill() {
    clear();
    QFileIconProvider icons;
    const QIcon folder = icons.icon(QFileIconProvider::Folder);
    // The open path: "/", then each folder of it.
    QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked = QStringLiteral("/");
    auto* root = new QListWidgetItem(folder, QStringLiteral("/"), this);
    root->setData(PathRole, walked);
    int level = 1;
    for (const QString& part : parts) {
        walked = walked == QLatin1String("/") ? walked + part : walked + QLatin1Char('/') + part;
        auto* item = new QListWidgetItem(folder, Indent(level++) + part, this);
        item->setData(PathRole, walked);
    }
    setCurrentRow(count() - 1);
    const QDir current(directory_);
    for (const QFileInfo& sub : current.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(folder, Indent(level) + sub.fileName(), this);
        item->setData(PathRole, sub.absoluteFilePath());
        item->setForeground(palette().color(QPalette::Text));
    }
}

}  // namespace tarnivel
