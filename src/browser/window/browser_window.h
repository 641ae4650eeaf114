#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace tarnivel {

class ProgramStarter;
class TFindDialog;
class TLogoAnimator;
class TSubmitForm;
class THTMLViewer;
class ViewerCore;

// The built-in browser: one viewer with the commands to open pages, text files and pictures,
// follow local links, go back and forth through a history of six pages, find, copy, print and
// change the default font and colours. Closing only hides it; what it showed is there the next
// time it opens.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int HistoryItemCount = 6;
    // Longer selections ask before they are copied.
    static constexpr int MaxQuietCopy = 32000;

    // `submitForm` shows form submissions; without one the browser makes its own.
    explicit TForm1(QWidget* parent = nullptr, TSubmitForm* submitForm = nullptr);
    ~TForm1() override;

    // The file loaded each time the window is shown (the program's file argument); none when empty.
    void SetStartFile(const std::string& file) { startFile_ = file; }
    // Replaces how links start programs and play sounds and media.
    void SetProgramStarter(std::unique_ptr<ProgramStarter> starter);
    // Runs a modal dialog of the browser and tells whether the user accepted it. Tests replace
    // it to answer dialogs without a user.
    std::function<bool(QDialog& dialog)> RunDialog;

    // ---- commands ----
    void OpenHtmlFileClick();
    void OpenTextFileClick();
    void OpenImageFileClick();
    void PrintClick();
    void FindClick();
    void FindDialogFind();
    void EditMenuOpened();
    void CopyClick();
    void SelectAllClick();
    void ShowImagesClick();
    void FontColorClick();
    void ReloadButtonClick();
    void BackButtonClick();
    void FwdButtonClick();
    void HistoryItemClick(int index);
    // Loads a file dropped on the window, chosen by its extension; others are ignored.
    void DropFile(const QString& file);

    // ---- parts, for the program and its tests ----
    THTMLViewer* Viewer() const { return viewer_; }
    ViewerCore& Core() const;
    QToolButton* ReloadButton() const { return reloadButton_; }
    QToolButton* BackButton() const { return backButton_; }
    QToolButton* FwdButton() const { return fwdButton_; }
    QLineEdit* Edit1() const { return edit1_; }
    QLabel* Panel1() const { return panel1_; }
    TLogoAnimator* GIFAnimator1() const { return logo_; }
    QFileDialog* OpenDialog() const { return openDialog_; }
    TFindDialog* FindDialog() const { return findDialog_; }
    TSubmitForm* SubmitForm() const;
    // The printer the print dialog chooses and the viewer prints on.
    QPrinter& Printer() { return printer_; }
    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* EditMenu() const { return editMenu_; }
    QMenu* OptionsMenu() const { return optionsMenu_; }
    QMenu* HistoryMenu() const { return historyMenu_; }
    QAction* OpenAction() const { return openAction_; }
    QAction* OpenTextAction() const { return openTextAction_; }
    QAction* OpenImageAction() const { return openImageAction_; }
    QAction* PrintAction() const { return printAction_; }
    QAction* ExitAction() const { return exitAction_; }
    QAction* FindAction() const { return findAction_; }
    QAction* CopyAction() const { return copyAction_; }
    QAction* SelectAllAction() const { return selectAllAction_; }
    QAction* ShowImagesAction() const { return showImagesAction_; }
    QAction* FontColorAction() const { return fontColorAction_; }
    QAction* HistoryItem(int index) const { return historyItems_.at(static_cast<std::size_t>(index)); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    void buildPanels();
    void setUpViewer();
    void connectViewerEvents();
    void placeOnScreen();

    // Viewer events.
    void ViewerHotSpotCovered(const std::string& src);
    void ViewerHotSpotClick(const std::string& src, bool& handled);
    void ViewerFormSubmit(const std::string& action, const std::string& method, std::vector<std::string>& results);
    void ViewerHistoryChange();
    void ViewerProcessing(bool processingOn);

    // Forward and back as the history position allows.
    void EnableHistoryButtons();
    // Runs a load or another viewer operation; an error shows its message without waiting.
    void Guarded(const std::function<void()>& operation);
    void ShowError(const QString& message);
    // Asks the open dialog for a file, starting in the loaded file's folder; empty when cancelled.
    QString ChooseFile();
    void ShowPageTitle();
    // Prints pages first to last (1 and 9999 for all) on the browser's printer.
    void PrintPages(int first, int last);

    std::string startFile_;
    std::unique_ptr<ProgramStarter> starter_;
    QPrinter printer_{QPrinter::HighResolution};

    QFrame* panel2_ = nullptr;
    QToolButton* reloadButton_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* fwdButton_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    TLogoAnimator* logo_ = nullptr;
    QLabel* panel1_ = nullptr;
    QFrame* panel3_ = nullptr;
    THTMLViewer* viewer_ = nullptr;
    QFileDialog* openDialog_ = nullptr;
    TFindDialog* findDialog_ = nullptr;
    QPointer<TSubmitForm> submitForm_;

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* historyMenu_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* openTextAction_ = nullptr;
    QAction* openImageAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* findAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* showImagesAction_ = nullptr;
    QAction* fontColorAction_ = nullptr;
    QAction* reloadAction_ = nullptr;
    QAction* backAction_ = nullptr;
    QAction* fwdAction_ = nullptr;
    std::array<QAction*, HistoryItemCount> historyItems_{};
};

}  // namespace tarnivel
