#pragma once

#include <QComboBox>

namespace tarnivel {

// The places a folder walk starts from: the file-system root, the user's home directory and
// the mounted volumes the user can read.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent);
    QString Drive() const { return currentData().toString(); }
    // Selects the place that holds `path` (the longest root that is a prefix of it).
    void SelectDriveOf(const QString& path);

signals:
    void DriveChanged(const QString& root);
};

}  // namespace tarnivel
