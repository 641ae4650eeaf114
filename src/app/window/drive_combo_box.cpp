/*
 * Fills a drop-down with "/", the home directory and the readable user volumes, each item carrying
 * its root path as data. A user's pick emits DriveChanged with that root. Only activated is
 * forwarded, so changes made from code send no DriveChanged. SelectDriveOf moves the choice from
 * code to the root that holds a given path.
 */
#include "app/window/drive_combo_box.h"

#include <QDir>
#include <QFileIconProvider>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace tarnivel {
namespace {

// Volumes a user keeps files on: removable media and extra disks, not the system's own
// pseudo file systems.
bool IsUserVolume(const QStorageInfo& volume) {
    // Only mount points under /media, /mnt or /run/media count; the root is excluded because it is
    // already the first item.
    if (!volume.isValid() || !volume.isReady()) return false;
    const QString root = volume.rootPath();
    if (root == QLatin1String("/")) return false;
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/")) ||
           root.startsWith(QLatin1String("/run/media/"));
}

}  // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("DriveComboBox1"));
    QFileIconProvider icons;
    addItem(icons.icon(QFileIconProvider::Drive), QStringLiteral("/"), QStringLiteral("/"));
    addItem(icons.icon(QFileIconProvider::Folder), QDir::homePath(), QDir::homePath());
    // Volumes are appended in the order QStorageInfo reports them, after the two fixed items.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (IsUserVolume(volume) && QDir(volume.rootPath()).isReadable())
            addItem(icons.icon(QFileIconProvider::Drive), volume.rootPath(), volume.rootPath());
    connect(this, &QComboBox::activated, this, [this](int) { emit DriveChanged(Drive()); });
}

void DriveComboBox::SelectDriveOf(const QString& path) {
    // Falls back to item 0, the root, when no longer root holds the path.
    int best = 0;
    int bestLength = 0;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // The added '/' stops "/mnt/disk" from claiming "/mnt/disk2", while "/" holds every path.
        // Example: with home "/home/u", the path "/home/u/docs" is held by "/" (length 1) and by
        // "/home/u" (length 7), and the home item wins.
        const bool holds = root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = static_cast<int>(root.size());
        }
    }
    // Blocking the box's signals keeps this selection from being reported as a change.
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
}

}  // namespace tarnivel
