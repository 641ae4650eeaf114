/*
 * Builds the browser's main window and the services its command and viewer handlers share. The
 * constructor's order matters. Actions come first because menus and bar buttons take them. Panels
 * come next because they create the viewer. Viewer setup and event wiring follow, since they need
 * Core(). Dialogs and placement come last. Dialogs run through RunDialog, core calls through
 * Guarded. The viewer holds a pointer to the window's printer until the destructor clears it.
 */
#include "browser/window/browser_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/dialogs/find_dialog.h"
#include "browser/dialogs/open_filters.h"
#include "browser/links/program_starter.h"
#include "browser/links/submit_form.h"
#include "browser/window/browser_text.h"
#include "browser/window/logo_animator.h"
#include "html/viewer/widget/html_viewer.h"
#include "platform/qt/font_mapping.h"

// Kept outside the namespace, as Q_INIT_RESOURCE requires. The window icon is loaded from these
// resources.
static void InitBrowserResources() { Q_INIT_RESOURCE(browser); }

namespace tarnivel {
namespace {

constexpr int WindowWidth = 631;
constexpr int WindowHeight = 459;
// On screens this narrow the window system places the window; wider ones get it centred.
constexpr int NarrowScreen = 640;

// A text-only button that mirrors its action's text, enabled state and trigger. It takes focus by
// Tab but not by mouse click.
QToolButton* BarButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumWidth(72);
    button->setFixedHeight(25);
    return button;
}

// Runs a dialog modally. A message box counts as accepted only if Ok or Yes was pressed, because
// its exec result is a button value, not Accepted.
bool DefaultRunDialog(QDialog& dialog) {
    const int result = dialog.exec();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
        return pressed == QMessageBox::Ok || pressed == QMessageBox::Yes;
    }
    return result == QDialog::Accepted;
}

}  // namespace

// With a null submitForm, the window creates its own. RunDialog starts as modal exec and is held
// as a member.
TForm1::TForm1(QWidget* parent, TSubmitForm* submitForm)
    : QMainWindow(parent), RunDialog(DefaultRunDialog), starter_(std::make_unique<DetachedProgramStarter>()),
      submitForm_(submitForm) {
    InitBrowserResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnivel 内置浏览器"));
    setWindowIcon(QIcon(QStringLiteral(":/browser/browser_icon.png")));
    // The size is in pixels, like the dialogs' fixed pixel fonts.
    QFont windowFont(familyForFace("System"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    resize(WindowWidth, WindowHeight);

    buildActions();
    buildMenus();
    buildPanels();
    setUpViewer();
    connectViewerEvents();

    openDialog_ = new QFileDialog(this);
    openDialog_->setObjectName(QStringLiteral("OpenDialog"));
    openDialog_->setOption(QFileDialog::DontUseNativeDialog);
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be accepted. A typed name without a suffix gets "htm" added.
    openDialog_->setFileMode(QFileDialog::ExistingFile);
    openDialog_->setDefaultSuffix(QStringLiteral("htm"));
    openDialog_->setNameFilters(QtNameFilters(InitialOpenFilter));
    // The first open starts in the program's directory; ChooseFile later moves to the loaded
    // file's directory.
    openDialog_->setDirectory(QCoreApplication::applicationDirPath());

    findDialog_ = new TFindDialog(this);
    connect(findDialog_, &TFindDialog::find, this, [this] { FindDialogFind(); });

    // Created only when none was passed in. As a child of this window, it is destroyed with it.
    if (!submitForm_) submitForm_ = new TSubmitForm(this);

    // Starts with a one-page range, so the print dialog's range fields first show page 1.
    printer_.setFromTo(1, 1);

    setAcceptDrops(true);
    // Centring uses the constant window size, not the laid-out one.
    placeOnScreen();
}

TForm1::~TForm1() {
    // The viewer, a child, outlives this object's members.
    viewer_->SetPrinter(nullptr);
}

// Every core access goes through the viewer, so Core() works only after buildPanels has created
// it.
ViewerCore& TForm1::Core() const { return viewer_->core(); }

TSubmitForm* TForm1::SubmitForm() const { return submitForm_.data(); }

// A null starter puts back the detached one, so starter_ is never null and the link handler calls
// it without a check.
void TForm1::SetProgramStarter(std::unique_ptr<ProgramStarter> starter) {
    starter_ = starter ? std::move(starter) : std::make_unique<DetachedProgramStarter>();
}

void TForm1::buildActions() {
    // Makes a named action whose trigger runs the given command, which is moved into the
    // connection.
    auto action = [this](const QString& text, const char* name, std::function<void()> command) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
        return a;
    };
    openAction_ = action(QStringLiteral("打开"), "Open1", [this] { OpenHtmlFileClick(); });
    openAction_->setShortcut(QKeySequence(Qt::Key_F3));
    openTextAction_ = action(QStringLiteral("打开文本文件"), "OpenTextFile1", [this] { OpenTextFileClick(); });
    openImageAction_ = action(QStringLiteral("打开图像文件"), "OpenImageFile1", [this] { OpenImageFileClick(); });
    printAction_ = action(QStringLiteral("打印 ..."), "Print1", [this] { PrintClick(); });
    // Print, Find and Select All start off; ViewerProcessing turns them on once a file is loaded.
    printAction_->setEnabled(false);
    exitAction_ = action(QStringLiteral("退出"), "Exit1", [this] { close(); });

    findAction_ = action(QStringLiteral("查找"), "Find1", [this] { FindClick(); });
    findAction_->setEnabled(false);
    copyAction_ = action(QStringLiteral("拷贝"), "Copy1", [this] { CopyClick(); });
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    selectAllAction_ = action(QStringLiteral("全部选定"), "SelectAll1", [this] { SelectAllClick(); });
    selectAllAction_->setEnabled(false);

    showImagesAction_ = action(QStringLiteral("显示图像"), "ShowImages1", [this] { ShowImagesClick(); });
    showImagesAction_->setCheckable(true);
    fontColorAction_ = action(QStringLiteral("默认字体/颜色 ..."), "DefaultFontColor1", [this] { FontColorClick(); });

    reloadAction_ = action(QStringLiteral("&R重载"), "ReloadAction", [this] { ReloadButtonClick(); });
    backAction_ = action(QStringLiteral("&B上一步"), "BackAction", [this] { BackButtonClick(); });
    fwdAction_ = action(QStringLiteral("&F下一步"), "FwdAction", [this] { FwdButtonClick(); });
    // Reload, Back and Forward stay off until a load or a history change enables them.
    for (QAction* a : {reloadAction_, backAction_, fwdAction_}) a->setEnabled(false);
}

void TForm1::buildMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&F文件"));
    fileMenu_->setObjectName(QStringLiteral("File1"));
    fileMenu_->addActions({openAction_, openTextAction_, openImageAction_, printAction_});
    fileMenu_->addSeparator();
    fileMenu_->addAction(exitAction_);

    editMenu_ = menuBar()->addMenu(QStringLiteral("&E编辑"));
    editMenu_->setObjectName(QStringLiteral("Edit2"));
    editMenu_->addActions({findAction_, copyAction_});
    editMenu_->addSeparator();
    editMenu_->addAction(selectAllAction_);
    connect(editMenu_, &QMenu::aboutToShow, this, &TForm1::EditMenuOpened);
    // The shortcut copies whatever is selected when pressed, whatever the menu showed last.
    connect(editMenu_, &QMenu::aboutToHide, this, [this] { copyAction_->setEnabled(true); });

    optionsMenu_ = menuBar()->addMenu(QStringLiteral("&O设置"));
    optionsMenu_->setObjectName(QStringLiteral("Options1"));
    optionsMenu_->addActions({showImagesAction_, fontColorAction_});

    historyMenu_ = menuBar()->addMenu(QStringLiteral("&H历史记录"));
    historyMenu_->setObjectName(QStringLiteral("History1"));
    // A fixed set of HistoryItemCount hidden, checkable actions is made once, and
    // ViewerHistoryChange fills and shows them. Each captures its own i, so a click passes its
    // history index.
    for (int i = 0; i < HistoryItemCount; ++i) {
        auto* item = new QAction(this);
        item->setObjectName(QStringLiteral("HistoryItem%1").arg(i));
        item->setData(i);  // the tag: the history index the item stands for
        item->setCheckable(true);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { HistoryItemClick(i); });
        historyMenu_->addAction(item);
        historyItems_[static_cast<std::size_t>(i)] = item;
    }
    // The whole menu stays hidden until the history has an entry.
    historyMenu_->menuAction()->setVisible(false);
}

void TForm1::buildPanels() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A column of three bands: the button bar on top, the viewer taking all spare height, and the
    // status line at the bottom.
    panel2_ = new QFrame(central);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setFrameShape(QFrame::Panel);
    panel2_->setFrameShadow(QFrame::Raised);
    panel2_->setFixedHeight(33);
    auto* bar = new QHBoxLayout(panel2_);
    bar->setContentsMargins(4, 0, 0, 0);
    bar->setSpacing(4);
    reloadButton_ = BarButton(reloadAction_, panel2_);
    reloadButton_->setObjectName(QStringLiteral("ReloadButton"));
    backButton_ = BarButton(backAction_, panel2_);
    backButton_->setObjectName(QStringLiteral("BackButton"));
    fwdButton_ = BarButton(fwdAction_, panel2_);
    fwdButton_->setObjectName(QStringLiteral("FwdButton"));
    edit1_ = new QLineEdit(panel2_);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setReadOnly(true);
    edit1_->setFocusPolicy(Qt::NoFocus);
    logo_ = new TLogoAnimator(panel2_);
    logo_->setObjectName(QStringLiteral("GIFAnimator1"));
    bar->addWidget(reloadButton_);
    bar->addWidget(backButton_);
    bar->addWidget(fwdButton_);
    // The address box takes the stretch, so the buttons keep their width and the logo stays at the
    // right.
    bar->addWidget(edit1_, 1);
    bar->addWidget(logo_, 0, Qt::AlignRight | Qt::AlignVCenter);

    panel3_ = new QFrame(central);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    panel3_->setFrameShape(QFrame::Panel);
    panel3_->setFrameShadow(QFrame::Sunken);
    auto* client = new QVBoxLayout(panel3_);
    client->setContentsMargins(1, 1, 1, 1);
    viewer_ = new THTMLViewer(panel3_);
    viewer_->setObjectName(QStringLiteral("Viewer"));
    client->addWidget(viewer_);

    panel1_ = new QLabel(central);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    panel1_->setFixedHeight(19);
    panel1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel1_->setTextFormat(Qt::PlainText);
    // The ignored horizontal policy and 1-pixel minimum keep a long link text from widening the
    // window.
    panel1_->setMinimumWidth(1);
    panel1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    column->addWidget(panel2_);
    column->addWidget(panel3_, 1);
    column->addWidget(panel1_);
    setCentralWidget(central);
}

void TForm1::setUpViewer() {
    ViewerCore& core = Core();
    core.SetViewImages(true);
    core.SetDefBackground(clWindow);
    core.SetDefFontName("Times New Roman");
    core.SetDefPreFontName("Courier New");
    core.SetImageCacheCount(0);
    core.SetNoSelect(false);
    core.SetBorderStyle(THTMLBorderStyle::htFocused);
    core.PrintMarginLeft = 2.5;
    core.PrintMarginRight = 2.0;
    core.PrintMarginTop = 2.5;
    core.PrintMarginBottom = 2.0;
    // The history's maximum equals the number of history menu items, so each entry can have an
    // item.
    core.SetHistoryMaxCount(HistoryItemCount);
    // The viewer keeps this pointer to the window's printer until the destructor clears it.
    viewer_->SetPrinter(&printer_);
    showImagesAction_->setChecked(core.ViewImages());
    viewer_->setFocus();
}

void TForm1::placeOnScreen() {
    const QScreen* screen = this->screen();
    // With no screen, or a screen 640 pixels wide or less, the window system places the window.
    // Otherwise it is centred in the available area. An area 1920 wide starting at 0 puts the left
    // edge at 959 - 315 = 644.
    if (!screen || screen->geometry().width() <= NarrowScreen) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(WindowWidth / 2, WindowHeight / 2));
}

// The start file is loaded on a show the program requests, not on one sent by the window system.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !startFile_.empty()) Guarded([this] { Core().LoadHtmlFile(startFile_); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Stops the animation and hides the find dialog, which is a separate top-level window.
    logo_->stop();
    findDialog_->hide();
    QMainWindow::closeEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    // The logo starts each time the window becomes active; only closeEvent stops it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) logo_->start();
    QMainWindow::changeEvent(event);
}

// Catches only std::exception and shows its message, read as local 8-bit text, without blocking.
// Other exceptions pass through.
void TForm1::Guarded(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    }
}

void TForm1::ShowError(const QString& message) {
    // Told without waiting: the error may come from inside a drop or a click.
    auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("ErrorBox"));
    // The box deletes itself on close, so repeated errors leave no boxes behind.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::ShowPageTitle() {
    const QString title = DocumentText(Core().PageTitle(), Core().Document().Encoding);
    // The window system is given the application's name in place of an empty caption; a page
    // without a title shows a blank one.
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

}  // namespace tarnivel
