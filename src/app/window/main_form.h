#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <QWidget>

class QComboBox;

#include "app/conversion/conversion_job.h"
#include "platform/qt/qt_canvas.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;

namespace tarnivel {

class AnimatedTrayIcon;
class BannerAnimator;
class DirectoryListBox;
class DriveComboBox;
class ElidedLabel;
class FileListBox;
class GlyphButton;
class TForm1;
class THTMLViewer;

// The workbench: browse folders, preview a page, gather pages into the pending list, choose
// where the text files go and convert them. Every control carries the name the user's guide
// gives it as its object name.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 628;
    static constexpr int ClientHeight = 418;

    // `startFile` is the file the program was started with; it goes into the pending list.
    explicit TMainForm(const std::optional<std::string>& startFile, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The windows the main window opens; they outlive it or are its children.
    void SetAboutForm(QWidget* about) { aboutForm_ = about; }
    void SetBrowser(TForm1* browser) { browser_ = browser; }

    // A modal message box owned by the active window: `flags` are NoticeFlags; an empty caption
    // becomes "提示信息". Returns the button pressed.
    QMessageBox::StandardButton ShowNotice(const QString& text, const QString& caption, int flags);

    // The prefix of every output name, ending in '/'.
    const std::string& TargetDirectory() const { return conversion_.TargetDirectory; }
    std::vector<std::string> PendingEntries() const;
    THTMLViewer& Preview() { return *previewViewer_; }
    BannerAnimator& Banner() { return *banner_; }

    // A directory path ending in '/': unchanged when it has one, else with one added.
    static QString WithTrailingBackslash(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // BuildControls' parts, in its order: the folder and file lists, the pending list with its
    // buttons, the tool bar, the preview (after the tool bar: it takes the images box's state),
    // the bottom strip with the status bar, then the signals between them.
    void BuildFolderColumns();
    void BuildPendingColumn();
    void BuildToolBar();
    void BuildPreview();
    void BuildStatusStrip();
    void ConnectControls();
    void BuildActions();
    void LayOutControls();
    void setUpAtStart(const std::optional<std::string>& startFile);

    // What the user's actions do.
    bool confirmClose();
    void onClosing();
    void fileListClicked();
    void previewToggled();
    void pendingListClicked();
    void addSelectedFiles();
    void addAllFiles();
    void removePending();
    void clearPending();
    void registerWithDesktop();
    void showBrowser();
    void chooseTargetFolder();
    void showAbout();
    void unregisterFromDesktop();
    void imagesToggled();
    void browseSelectedFile();
    void convertSelectedNow();
    void addFolderTree();
    void startConversion();
    void exitClicked();

    // Operations the handlers share.
    // Names are the file system's bytes.
    void AddPending(const std::string& fullName);
    void PreviewFile(const std::string& fileName);
    void OpenBuiltInBrowser();
    void ShowTargetDirectory();
    void WireConversionReports();

    // The hidden conversion viewer and the canvas it measures with.
    QtCanvas conversionCanvas_;
    ConversionJob conversion_{conversionCanvas_};

    // Controls, owned by the window.
    DriveComboBox* driveBox_ = nullptr;
    DirectoryListBox* folderList_ = nullptr;
    FileListBox* fileList_ = nullptr;
    QComboBox* filterBox_ = nullptr;
    QListWidget* pendingList_ = nullptr;
    QComboBox* layoutBox_ = nullptr;  // the text layout of the conversion
    QCheckBox* previewCheck_ = nullptr;
    QCheckBox* imagesCheck_ = nullptr;
    GlyphButton* addButton_ = nullptr;
    GlyphButton* addAllButton_ = nullptr;
    GlyphButton* removeButton_ = nullptr;
    GlyphButton* removeAllButton_ = nullptr;
    GlyphButton* registerButton_ = nullptr;
    GlyphButton* browserButton_ = nullptr;
    GlyphButton* targetButton_ = nullptr;
    GlyphButton* aboutButton_ = nullptr;
    GlyphButton* unregisterButton_ = nullptr;
    BannerAnimator* banner_ = nullptr;
    THTMLViewer* previewViewer_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QProgressBar* linesBar_ = nullptr;
    QProgressBar* filesBar_ = nullptr;
    QWidget* statusBar_ = nullptr;
    ElidedLabel* statusTarget_ = nullptr;  // statusBar_'s panel 0
    ElidedLabel* statusTitle_ = nullptr;   // statusBar_'s panel 1
    QComboBox* encodingBox_ = nullptr;  // the output encoding, beside the target folder
    QMenu* fileMenu_ = nullptr;
    QMenu* folderMenu_ = nullptr;
    AnimatedTrayIcon* trayIcon_ = nullptr;

    // Commands shared by buttons and menu items.
    QAction* addAction_ = nullptr;        // addButton_, addItem_
    QAction* convertAllAction_ = nullptr;  // addAllButton_
    QAction* removeAction_ = nullptr;
    QAction* removeAllAction_ = nullptr;
    QAction* targetAction_ = nullptr;
    QAction* browserAction_ = nullptr;
    QAction* registerAction_ = nullptr;
    QAction* unregisterAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* browseItem_ = nullptr;
    QAction* convertNowItem_ = nullptr;
    QAction* addItem_ = nullptr;
    QAction* addTreeItem_ = nullptr;

    QWidget* aboutForm_ = nullptr;
    TForm1* browser_ = nullptr;
};

}  // namespace tarnivel
