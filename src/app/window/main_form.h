#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <QWidget>

class QComboBox;

#include "app/conversion_job.h"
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
    const std::string& TargetDirectory() const { return ZHDR.TargetDirectory; }
    std::vector<std::string> PendingEntries() const;
    THTMLViewer& Preview() { return *YL; }
    BannerAnimator& Banner() { return *GIFAnimator1; }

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
    void FormCreate(const std::optional<std::string>& startFile);

    // Handlers.
    bool FormCloseQuery();
    void FormClose();
    void FileListBox1Click();
    void CheckBox1Click();
    void ListBox1Click();
    void TransparentButton1Click();
    void TransparentButton2Click();
    void TransparentButton3Click();
    void TransparentButton4Click();
    void TransparentButton5Click();
    void TransparentButton6Click();
    void TransparentButton7Click();
    void TransparentButton8Click();
    void TransparentButton9Click();
    void CheckBox2Click();
    void N1Click();
    void N2Click();
    void N4Click();
    void GradBtn1Click();
    void GradBtn2Click();

    // Operations the handlers share.
    // Names are the file system's bytes.
    void AddPending(const std::string& fullName);
    void PreviewFile(const std::string& fileName);
    void OpenBuiltInBrowser();
    void ShowTargetDirectory();
    void WireConversionReports();

    // The hidden conversion viewer and the canvas it measures with.
    QtCanvas conversionCanvas_;
    ConversionJob ZHDR{conversionCanvas_};

    // Controls, owned by the window.
    DriveComboBox* DriveComboBox1 = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    FileListBox* FileListBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QComboBox* LayoutComboBox1 = nullptr;  // the text layout of the conversion
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    GlyphButton* TransparentButton1 = nullptr;
    GlyphButton* TransparentButton2 = nullptr;
    GlyphButton* TransparentButton3 = nullptr;
    GlyphButton* TransparentButton4 = nullptr;
    GlyphButton* TransparentButton5 = nullptr;
    GlyphButton* TransparentButton6 = nullptr;
    GlyphButton* TransparentButton7 = nullptr;
    GlyphButton* TransparentButton8 = nullptr;
    GlyphButton* TransparentButton9 = nullptr;
    BannerAnimator* GIFAnimator1 = nullptr;
    THTMLViewer* YL = nullptr;
    QPushButton* GradBtn1 = nullptr;
    QPushButton* GradBtn2 = nullptr;
    QProgressBar* JDT2 = nullptr;
    QProgressBar* JDT1 = nullptr;
    QWidget* TST = nullptr;
    ElidedLabel* statusTarget_ = nullptr;  // TST's panel 0
    ElidedLabel* statusTitle_ = nullptr;   // TST's panel 1
    QComboBox* encodingBox_ = nullptr;  // the output encoding, beside the target folder
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    AnimatedTrayIcon* TrayIcon1 = nullptr;

    // Commands shared by buttons and menu items.
    QAction* addAction_ = nullptr;        // TransparentButton1, N3
    QAction* convertAllAction_ = nullptr;  // TransparentButton2
    QAction* removeAction_ = nullptr;
    QAction* removeAllAction_ = nullptr;
    QAction* targetAction_ = nullptr;
    QAction* browserAction_ = nullptr;
    QAction* registerAction_ = nullptr;
    QAction* unregisterAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;

    QWidget* aboutForm_ = nullptr;
    TForm1* browser_ = nullptr;
};

}  // namespace tarnivel
