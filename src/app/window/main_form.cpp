/*
 * Builds the main window in a fixed order. The actions come first because buttons and menus take
 * them, followed by the widgets, the layout, the conversion reports and the start-up file. Three
 * columns drive each other through signals: the drive box sets the folder list, the folder list
 * sets the file list and reselects the drive, and the filter box sets the file masks. Paths travel
 * between them as the file system's bytes and become Qt text only for display and lookups. The
 * status strip's drop-downs write their choices straight into conversion_.
 */
#include "app/window/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/window/banner_animator.h"
#include "app/window/directory_list_box.h"
#include "app/window/drive_combo_box.h"
#include "app/window/elided_label.h"
#include "app/window/file_list_box.h"
#include "app/window/glyph_button.h"
#include "app/window/gradient_button.h"
#include "app/window/notice_box.h"
#include "app/window/pictures.h"
#include "app/window/tray_icon.h"
#include "app/window/window_texts.h"
#include "html/viewer/widget/html_viewer.h"
#include "platform/qt/file_name_text.h"
#include "platform/qt/font_mapping.h"

namespace tarnivel {
namespace {

// Width of a drop-down list beyond its text: the frame, the margins and the arrow.
constexpr int ComboArrowRoom = 36;

// Turns a UTF-8 literal, such as the texts:: strings, into a QString.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Hints show in their own style: blue, bold italic, 16 pixels.
constexpr const char* HintStyle =
    "QToolTip { color: #0000ff; background-color: #ffffe1; border: 1px solid #808080;"
    " font-weight: bold; font-style: italic; font-size: 16px; }";

// Both bottom progress bars come from here: hidden, at 0 of 0 to 100, with no percentage text and
// one fixed size.
QProgressBar* MakeProgressBar(const char* name, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedSize(361, 13);
    bar->hide();
    return bar;
}

QAction* MakeAction(const QString& name, const QString& text, const QString& hint, const QString& picture,
                    QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    action->setToolTip(hint);
    // An empty picture name leaves the action without an icon, as with the menu-only actions.
    if (!picture.isEmpty()) action->setIcon(QIcon(Picture(picture)));
    return action;
}

// Exactly as wide as its longest choice needs, with the drop-down arrow: the style's own hint
// cuts Chinese text.
void FitToItems(QComboBox& box) {
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) widest = std::max(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    // Example: if the widest choice is 60 pixels, the fixed width is 96.
    box.setFixedWidth(widest + ComboArrowRoom);
}

}  // namespace

// The flags give a fixed-size window with title, system menu, minimize and close buttons, and no
// maximize button.
TMainForm::TMainForm(const std::optional<std::string>& startFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(T(texts::MainCaption));
    setWindowIcon(ProgramIcon());
    QFont face(familyForFace("宋体"));
    face.setPixelSize(12);
    setFont(face);
    setStyleSheet(QString::fromLatin1(HintStyle));
    // The size is fixed before centring because the centring reads rect().
    setFixedSize(ClientWidth, ClientHeight);
    // Without a primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // BuildActions must run before BuildControls, which hands these actions to buttons and menus.
    // setUpAtStart receives the start file only after every control exists.
    BuildActions();
    BuildControls();
    LayOutControls();
    WireConversionReports();
    setUpAtStart(startFile);
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildActions() {
    addAction_ = MakeAction(QStringLiteral("N3"), T(texts::MenuAddToList), T(texts::HintAddPending),
                            QStringLiteral("add"), this);
    // One action serves both the add button and the file menu's add item, so both run
    // addSelectedFiles and share one enabled state.
    addItem_ = addAction_;
    // The tool actions use their hint as their text as well. The three N actions below appear only
    // in menus and have neither hint nor picture.
    convertAllAction_ = MakeAction(QStringLiteral("ConvertAll"), T(texts::HintConvertAll), T(texts::HintConvertAll),
                                   QStringLiteral("add-all"), this);
    removeAction_ = MakeAction(QStringLiteral("Remove"), T(texts::HintRemove), T(texts::HintRemove),
                               QStringLiteral("remove"), this);
    removeAllAction_ = MakeAction(QStringLiteral("RemoveAll"), T(texts::HintRemoveAll), T(texts::HintRemoveAll),
                                  QStringLiteral("remove-all"), this);
    targetAction_ = MakeAction(QStringLiteral("Target"), T(texts::HintTarget), T(texts::HintTarget),
                               QStringLiteral("target"), this);
    browserAction_ = MakeAction(QStringLiteral("Browser"), T(texts::HintBrowser), T(texts::HintBrowser),
                                QStringLiteral("browser"), this);
    registerAction_ = MakeAction(QStringLiteral("Register"), T(texts::HintRegister), T(texts::HintRegister),
                                 QStringLiteral("register"), this);
    unregisterAction_ = MakeAction(QStringLiteral("Unregister"), T(texts::HintUnregister),
                                   T(texts::HintUnregister), QStringLiteral("unregister"), this);
    aboutAction_ = MakeAction(QStringLiteral("About"), T(texts::HintAbout), T(texts::HintAbout),
                              QStringLiteral("info"), this);
    browseItem_ = MakeAction(QStringLiteral("N1"), T(texts::MenuBrowse), {}, {}, this);
    convertNowItem_ = MakeAction(QStringLiteral("N2"), T(texts::MenuConvertNow), {}, {}, this);
    addTreeItem_ = MakeAction(QStringLiteral("N4"), T(texts::MenuAddTree), {}, {}, this);

    // Each action has exactly one handler; buttons built later reach these handlers through
    // setDefaultAction.
    connect(addAction_, &QAction::triggered, this, &TMainForm::addSelectedFiles);
    connect(convertAllAction_, &QAction::triggered, this, &TMainForm::addAllFiles);
    connect(removeAction_, &QAction::triggered, this, &TMainForm::removePending);
    connect(removeAllAction_, &QAction::triggered, this, &TMainForm::clearPending);
    connect(targetAction_, &QAction::triggered, this, &TMainForm::chooseTargetFolder);
    connect(browserAction_, &QAction::triggered, this, &TMainForm::showBrowser);
    connect(registerAction_, &QAction::triggered, this, &TMainForm::registerWithDesktop);
    connect(unregisterAction_, &QAction::triggered, this, &TMainForm::unregisterFromDesktop);
    connect(aboutAction_, &QAction::triggered, this, &TMainForm::showAbout);
    connect(browseItem_, &QAction::triggered, this, &TMainForm::browseSelectedFile);
    connect(convertNowItem_, &QAction::triggered, this, &TMainForm::convertSelectedNow);
    connect(addTreeItem_, &QAction::triggered, this, &TMainForm::addFolderTree);
}

void TMainForm::BuildControls() {
    // Order matters here: BuildPreview reads imagesCheck_, which BuildToolBar creates, and
    // ConnectControls needs every widget to exist already.
    BuildFolderColumns();
    BuildPendingColumn();
    BuildToolBar();
    BuildPreview();
    BuildStatusStrip();
    ConnectControls();
}

void TMainForm::BuildFolderColumns() {
    // Left column: where to look.
    driveBox_ = new DriveComboBox(this);
    driveBox_->setToolTip(T(texts::HintDriveList));
    folderList_ = new DirectoryListBox(this);
    folderList_->setToolTip(T(texts::HintDirectoryList));
    folderMenu_ = new QMenu(this);
    folderMenu_->setObjectName(QStringLiteral("PopupMenu2"));
    folderMenu_->addAction(addTreeItem_);
    // With a custom menu policy, the lambda below places the menu itself.
    folderList_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is in viewport coordinates, so it is mapped to global coordinates before
    // the menu pops up.
    connect(folderList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { folderMenu_->popup(folderList_->viewport()->mapToGlobal(at)); });

    // Middle column: what is there.
    fileList_ = new FileListBox(this);
    fileList_->setToolTip(T(texts::HintFileList));
    filterBox_ = new QComboBox(this);
    filterBox_->setObjectName(QStringLiteral("FilterComboBox1"));
    filterBox_->setToolTip(T(texts::HintFilterList));
    // Each filter shows its text and carries its ';'-separated masks as item data, which
    // ConnectControls passes to SetMask.
    for (const texts::FileFilter& filter : texts::FileFilters)
        filterBox_->addItem(T(filter.Text), T(filter.Masks));
    fileMenu_ = new QMenu(this);
    fileMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    // The file menu offers browse, convert now and add, in that order.
    fileMenu_->addActions({browseItem_, convertNowItem_, addItem_});
    fileList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fileList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { fileMenu_->popup(fileList_->viewport()->mapToGlobal(at)); });
}

void TMainForm::BuildPendingColumn() {
    // Right column: the pending list and its buttons.
    addButton_ = new GlyphButton(QStringLiteral("TransparentButton1"), addAction_, this);
    addAllButton_ = new GlyphButton(QStringLiteral("TransparentButton2"), convertAllAction_, this);
    removeButton_ = new GlyphButton(QStringLiteral("TransparentButton3"), removeAction_, this);
    removeAllButton_ = new GlyphButton(QStringLiteral("TransparentButton4"), removeAllAction_, this);
    targetButton_ = new GlyphButton(QStringLiteral("TransparentButton7"), targetAction_, this);
    pendingList_ = new QListWidget(this);
    pendingList_->setObjectName(QStringLiteral("ListBox1"));
    pendingList_->setToolTip(T(texts::HintPending));
}

void TMainForm::BuildToolBar() {
    // Tool bar.
    previewCheck_ = new QCheckBox(T(texts::PreviewCaption), this);
    previewCheck_->setObjectName(QStringLiteral("CheckBox1"));
    previewCheck_->setToolTip(T(texts::HintPreview));
    // Preview starts off and images start on; BuildPreview copies the images setting into the
    // viewer.
    previewCheck_->setChecked(false);
    imagesCheck_ = new QCheckBox(T(texts::ImagesCaption), this);
    imagesCheck_->setObjectName(QStringLiteral("CheckBox2"));
    imagesCheck_->setToolTip(T(texts::HintImages));
    imagesCheck_->setChecked(true);
    browserButton_ = new GlyphButton(QStringLiteral("TransparentButton6"), browserAction_, this);
    registerButton_ = new GlyphButton(QStringLiteral("TransparentButton5"), registerAction_, this);
    unregisterButton_ = new GlyphButton(QStringLiteral("TransparentButton9"), unregisterAction_, this);
    aboutButton_ = new GlyphButton(QStringLiteral("TransparentButton8"), aboutAction_, this);
    banner_ = new BannerAnimator(PictureSeries(QStringLiteral("banner")), 180, this);
    banner_->setObjectName(QStringLiteral("GIFAnimator1"));
    banner_->setFixedSize(120, 36);
}

void TMainForm::BuildPreview() {
    // The preview.
    previewViewer_ = new THTMLViewer(this);
    previewViewer_->setObjectName(QStringLiteral("YL"));
    previewViewer_->setToolTip(T(texts::HintPreviewPane));
    ViewerCore& preview = previewViewer_->core();
    // This reads imagesCheck_, so the tool bar must already be built.
    preview.SetViewImages(imagesCheck_->isChecked());
    preview.SetDefBackground(clWindow);
    preview.SetHistoryMaxCount(0);
    preview.SetImageCacheCount(0);
    preview.PrintMarginLeft = 2.5;
    preview.PrintMarginRight = 2.0;
    preview.PrintMarginTop = 2.5;
    preview.PrintMarginBottom = 2.0;
}

void TMainForm::BuildStatusStrip() {
    // Bottom strip and status bar.
    startButton_ = new GradientButton(QStringLiteral("GradBtn1"), T(texts::StartCaption), T(texts::HintStart), this);
    startButton_->setFixedSize(96, 28);
    exitButton_ = new GradientButton(QStringLiteral("GradBtn2"), T(texts::ExitCaption), T(texts::HintExit), this);
    exitButton_->setFixedSize(96, 28);
    linesBar_ = MakeProgressBar("JDT2", this);
    filesBar_ = MakeProgressBar("JDT1", this);
    statusBar_ = new QWidget(this);
    statusBar_->setObjectName(QStringLiteral("TST"));
    layoutBox_ = new QComboBox(statusBar_);
    layoutBox_->setObjectName(QStringLiteral("LayoutComboBox1"));
    layoutBox_->setToolTip(T(texts::HintLayout));
    // Each item carries its enum value as int data, which is read back with toInt and cast back to
    // the enum.
    layoutBox_->addItem(T(texts::LayoutLines), static_cast<int>(TextLayout::Lines));
    layoutBox_->addItem(T(texts::LayoutReadable), static_cast<int>(TextLayout::Readable));
    // A long folder keeps both its ends in view.
    statusTarget_ = new ElidedLabel(Qt::ElideMiddle, statusBar_);
    statusTarget_->setObjectName(QStringLiteral("TSTPanel0"));
    statusTitle_ = new ElidedLabel(Qt::ElideRight, statusBar_);
    statusTitle_->setObjectName(QStringLiteral("TSTPanel1"));
    // Chosen for this run only, as the target folder is.
    encodingBox_ = new QComboBox(statusBar_);
    encodingBox_->setObjectName(QStringLiteral("EncodingBox"));
    encodingBox_->setToolTip(T(texts::HintEncoding));
    encodingBox_->addItem(T(texts::EncodingPageOwn), static_cast<int>(OutputEncoding::PageOwn));
    encodingBox_->addItem(QStringLiteral("GB18030"), static_cast<int>(OutputEncoding::Gb18030));
    encodingBox_->addItem(QStringLiteral("GBK"), static_cast<int>(OutputEncoding::Gbk));
    encodingBox_->addItem(QStringLiteral("UTF-8"), static_cast<int>(OutputEncoding::Utf8));
    // Every index change writes the chosen encoding straight into conversion_.
    connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        conversion_.Encoding = static_cast<OutputEncoding>(encodingBox_->itemData(index).toInt());
    });
    for (QLabel* panel : {statusTarget_, statusTitle_}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    // Fitting runs after the items are added, since it measures them.
    for (QComboBox* box : {layoutBox_, encodingBox_}) FitToItems(*box);
    // The lambda runs at once and turns the tray picture series into the icon frames for the tray
    // icon.
    trayIcon_ = new AnimatedTrayIcon(
        [] {
            std::vector<QIcon> frames;
            for (const QPixmap& frame : PictureSeries(QStringLiteral("tray"))) frames.emplace_back(frame);
            return frames;
        }(),
        T(texts::TrayHint), this);
    trayIcon_->setObjectName(QStringLiteral("TrayIcon1"));
}

void TMainForm::ConnectControls() {
    // Folders travel as the file system's bytes; the drive box, which only finds the root that
    // holds a folder, reads them as Qt's text.
    connect(driveBox_, &DriveComboBox::DriveChanged, folderList_,
            [this](const QString& root) { folderList_->SetDirectory(FileNameBytes(root)); });
    connect(folderList_, &DirectoryListBox::DirectoryChanged, fileList_, &FileListBox::SetDirectory);
    // SelectDriveOf blocks the box's signals, so reselecting the drive here cannot send
    // DriveChanged back into the folder list.
    connect(folderList_, &DirectoryListBox::DirectoryChanged, driveBox_,
            [this](const std::filesystem::path& folder) { driveBox_->SelectDriveOf(FileNameText(folder.native())); });
    connect(filterBox_, &QComboBox::currentIndexChanged, this,
            [this](int) { fileList_->SetMask(filterBox_->currentData().toString()); });
    connect(fileList_, &QListWidget::itemClicked, this, &TMainForm::fileListClicked);
    // A double-click adds the selected files, the same as the add action.
    connect(fileList_, &QListWidget::itemDoubleClicked, this, &TMainForm::addSelectedFiles);
    connect(pendingList_, &QListWidget::itemClicked, this, &TMainForm::pendingListClicked);
    connect(previewCheck_, &QCheckBox::clicked, this, &TMainForm::previewToggled);
    connect(imagesCheck_, &QCheckBox::clicked, this, &TMainForm::imagesToggled);
    connect(startButton_, &QPushButton::clicked, this, &TMainForm::startConversion);
    connect(layoutBox_, &QComboBox::currentIndexChanged, this,
            [this](int) { conversion_.SetTextLayout(static_cast<TextLayout>(layoutBox_->currentData().toInt())); });
    connect(exitButton_, &QPushButton::clicked, this, &TMainForm::exitClicked);

    // The mask is set before the folder. SetMask's Update does nothing while no folder is set, so
    // the first listing, made by SetDirectory, is already filtered.
    fileList_->SetMask(filterBox_->currentData().toString());
    std::error_code noFolder;
    // If the working directory cannot be read, SetDirectory ignores the empty path and the folder
    // and file lists stay empty.
    folderList_->SetDirectory(std::filesystem::current_path(noFolder));
}

void TMainForm::LayOutControls() {
    auto* toolBar = new QHBoxLayout;
    toolBar->setSpacing(4);
    toolBar->addWidget(previewCheck_);
    toolBar->addWidget(imagesCheck_);
    toolBar->addSpacing(8);
    for (QWidget* button : {browserButton_, registerButton_, unregisterButton_, aboutButton_})
        toolBar->addWidget(button);
    // The stretch pushes the banner to the right edge.
    toolBar->addStretch(1);
    toolBar->addWidget(banner_);

    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(driveBox_);
    left->addWidget(folderList_, 1);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(3);
    middle->addWidget(fileList_, 1);
    middle->addWidget(filterBox_);
    auto* buttonBar = new QHBoxLayout;
    buttonBar->setSpacing(2);
    for (QWidget* button : {addButton_, addAllButton_, removeButton_, removeAllButton_,
                            targetButton_})
        buttonBar->addWidget(button);
    buttonBar->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addLayout(buttonBar);
    right->addWidget(pendingList_, 1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    // The stretch factors split spare width about 26:30:44 between the folders, the files and the
    // pending list.
    columns->addLayout(left, 26);
    columns->addLayout(middle, 30);
    columns->addLayout(right, 44);

    auto* bars = new QVBoxLayout;
    bars->setSpacing(2);
    bars->addWidget(linesBar_);
    bars->addWidget(filesBar_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(startButton_);
    bottom->addStretch(1);
    bottom->addLayout(bars);
    bottom->addStretch(1);
    bottom->addWidget(exitButton_);

    // The layout is parented to statusBar_, which already owns the panels and boxes it arranges.
    auto* status = new QHBoxLayout(statusBar_);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(2);
    // The target folder and the preview's title share what the choices leave.
    status->addWidget(statusTarget_, 1);
    // The layout of the text written goes with where it is written.
    layoutBox_->setFixedHeight(20);
    status->addWidget(layoutBox_);
    encodingBox_->setFixedHeight(20);
    status->addWidget(encodingBox_);
    status->addWidget(statusTitle_, 1);
    // Every child of the strip is 20 pixels high, matching the strip itself.
    statusBar_->setFixedHeight(20);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(4, 2, 4, 2);
    window->setSpacing(4);
    window->addLayout(toolBar);
    // The columns and the preview split spare height 11 to 10, while the tool bar, bottom strip
    // and status bar keep their own heights.
    window->addLayout(columns, 11);
    window->addWidget(previewViewer_, 10);
    window->addLayout(bottom);
    window->addWidget(statusBar_);
}

}  // namespace tarnivel
