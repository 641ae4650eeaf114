#include "app/window/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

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
#include "platform/qt/font_mapping.h"

namespace tarnivel {
namespace {

// Width of a drop-down list beyond its text: the frame, the margins and the arrow.
constexpr int ComboArrowRoom = 36;

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Hints show in their own style: blue, bold italic, 16 pixels.
constexpr const char* HintStyle =
    "QToolTip { color: #0000ff; background-color: #ffffe1; border: 1px solid #808080;"
    " font-weight: bold; font-style: italic; font-size: 16px; }";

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
    if (!picture.isEmpty()) action->setIcon(QIcon(Picture(picture)));
    return action;
}

// Exactly as wide as its longest choice needs, with the drop-down arrow: the style's own hint
// cuts Chinese text.
void FitToItems(QComboBox& box) {
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) widest = std::max(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    box.setFixedWidth(widest + ComboArrowRoom);
}

}  // namespace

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
    setFixedSize(ClientWidth, ClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    BuildActions();
    BuildControls();
    LayOutControls();
    WireConversionReports();
    FormCreate(startFile);
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildActions() {
    addAction_ = MakeAction(QStringLiteral("N3"), T(texts::MenuAddToList), T(texts::HintAddPending),
                            QStringLiteral("add"), this);
    N3 = addAction_;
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
    N1 = MakeAction(QStringLiteral("N1"), T(texts::MenuBrowse), {}, {}, this);
    N2 = MakeAction(QStringLiteral("N2"), T(texts::MenuConvertNow), {}, {}, this);
    N4 = MakeAction(QStringLiteral("N4"), T(texts::MenuAddTree), {}, {}, this);

    connect(addAction_, &QAction::triggered, this, &TMainForm::TransparentButton1Click);
    connect(convertAllAction_, &QAction::triggered, this, &TMainForm::TransparentButton2Click);
    connect(removeAction_, &QAction::triggered, this, &TMainForm::TransparentButton3Click);
    connect(removeAllAction_, &QAction::triggered, this, &TMainForm::TransparentButton4Click);
    connect(targetAction_, &QAction::triggered, this, &TMainForm::TransparentButton7Click);
    connect(browserAction_, &QAction::triggered, this, &TMainForm::TransparentButton6Click);
    connect(registerAction_, &QAction::triggered, this, &TMainForm::TransparentButton5Click);
    connect(unregisterAction_, &QAction::triggered, this, &TMainForm::TransparentButton9Click);
    connect(aboutAction_, &QAction::triggered, this, &TMainForm::TransparentButton8Click);
    connect(N1, &QAction::triggered, this, &TMainForm::N1Click);
    connect(N2, &QAction::triggered, this, &TMainForm::N2Click);
    connect(N4, &QAction::triggered, this, &TMainForm::N4Click);
}

void TMainForm::BuildControls() {
    BuildFolderColumns();
    BuildPendingColumn();
    BuildToolBar();
    BuildPreview();
    BuildStatusStrip();
    ConnectControls();
}

void TMainForm::BuildFolderColumns() {
    // Left column: where to look.
    DriveComboBox1 = new DriveComboBox(this);
    DriveComboBox1->setToolTip(T(texts::HintDriveList));
    DirectoryListBox1 = new DirectoryListBox(this);
    DirectoryListBox1->setToolTip(T(texts::HintDirectoryList));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(N4);
    DirectoryListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DirectoryListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(DirectoryListBox1->viewport()->mapToGlobal(at)); });

    // Middle column: what is there.
    FileListBox1 = new FileListBox(this);
    FileListBox1->setToolTip(T(texts::HintFileList));
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setToolTip(T(texts::HintFilterList));
    for (const texts::FileFilter& filter : texts::FileFilters)
        FilterComboBox1->addItem(T(filter.Text), T(filter.Masks));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({N1, N2, N3});
    FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FileListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(FileListBox1->viewport()->mapToGlobal(at)); });
}

void TMainForm::BuildPendingColumn() {
    // Right column: the pending list and its buttons.
    TransparentButton1 = new GlyphButton(QStringLiteral("TransparentButton1"), addAction_, this);
    TransparentButton2 = new GlyphButton(QStringLiteral("TransparentButton2"), convertAllAction_, this);
    TransparentButton3 = new GlyphButton(QStringLiteral("TransparentButton3"), removeAction_, this);
    TransparentButton4 = new GlyphButton(QStringLiteral("TransparentButton4"), removeAllAction_, this);
    TransparentButton7 = new GlyphButton(QStringLiteral("TransparentButton7"), targetAction_, this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(T(texts::HintPending));
}

void TMainForm::BuildToolBar() {
    // Tool bar.
    CheckBox1 = new QCheckBox(T(texts::PreviewCaption), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(T(texts::HintPreview));
    CheckBox1->setChecked(false);
    CheckBox2 = new QCheckBox(T(texts::ImagesCaption), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setToolTip(T(texts::HintImages));
    CheckBox2->setChecked(true);
    TransparentButton6 = new GlyphButton(QStringLiteral("TransparentButton6"), browserAction_, this);
    TransparentButton5 = new GlyphButton(QStringLiteral("TransparentButton5"), registerAction_, this);
    TransparentButton9 = new GlyphButton(QStringLiteral("TransparentButton9"), unregisterAction_, this);
    TransparentButton8 = new GlyphButton(QStringLiteral("TransparentButton8"), aboutAction_, this);
    GIFAnimator1 = new BannerAnimator(PictureSeries(QStringLiteral("banner")), 180, this);
    GIFAnimator1->setObjectName(QStringLiteral("GIFAnimator1"));
    GIFAnimator1->setFixedSize(120, 36);
}

void TMainForm::BuildPreview() {
    // The preview.
    YL = new THTMLViewer(this);
    YL->setObjectName(QStringLiteral("YL"));
    YL->setToolTip(T(texts::HintPreviewPane));
    ViewerCore& preview = YL->core();
    preview.SetViewImages(CheckBox2->isChecked());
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
    GradBtn1 = new GradientButton(QStringLiteral("GradBtn1"), T(texts::StartCaption), T(texts::HintStart), this);
    GradBtn1->setFixedSize(96, 28);
    GradBtn2 = new GradientButton(QStringLiteral("GradBtn2"), T(texts::ExitCaption), T(texts::HintExit), this);
    GradBtn2->setFixedSize(96, 28);
    JDT2 = MakeProgressBar("JDT2", this);
    JDT1 = MakeProgressBar("JDT1", this);
    TST = new QWidget(this);
    TST->setObjectName(QStringLiteral("TST"));
    LayoutComboBox1 = new QComboBox(TST);
    LayoutComboBox1->setObjectName(QStringLiteral("LayoutComboBox1"));
    LayoutComboBox1->setToolTip(T(texts::HintLayout));
    LayoutComboBox1->addItem(T(texts::LayoutLines), static_cast<int>(TextLayout::Lines));
    LayoutComboBox1->addItem(T(texts::LayoutReadable), static_cast<int>(TextLayout::Readable));
    // A long folder keeps both its ends in view.
    statusTarget_ = new ElidedLabel(Qt::ElideMiddle, TST);
    statusTarget_->setObjectName(QStringLiteral("TSTPanel0"));
    statusTitle_ = new ElidedLabel(Qt::ElideRight, TST);
    statusTitle_->setObjectName(QStringLiteral("TSTPanel1"));
    // Chosen for this run only, as the target folder is.
    encodingBox_ = new QComboBox(TST);
    encodingBox_->setObjectName(QStringLiteral("EncodingBox"));
    encodingBox_->setToolTip(T(texts::HintEncoding));
    encodingBox_->addItem(T(texts::EncodingPageOwn), static_cast<int>(OutputEncoding::PageOwn));
    encodingBox_->addItem(QStringLiteral("GB18030"), static_cast<int>(OutputEncoding::Gb18030));
    encodingBox_->addItem(QStringLiteral("GBK"), static_cast<int>(OutputEncoding::Gbk));
    encodingBox_->addItem(QStringLiteral("UTF-8"), static_cast<int>(OutputEncoding::Utf8));
    connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        ZHDR.Encoding = static_cast<OutputEncoding>(encodingBox_->itemData(index).toInt());
    });
    for (QLabel* panel : {statusTarget_, statusTitle_}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    for (QComboBox* box : {LayoutComboBox1, encodingBox_}) FitToItems(*box);
    TrayIcon1 = new AnimatedTrayIcon(
        [] {
            std::vector<QIcon> frames;
            for (const QPixmap& frame : PictureSeries(QStringLiteral("tray"))) frames.emplace_back(frame);
            return frames;
        }(),
        T(texts::TrayHint), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
}

void TMainForm::ConnectControls() {
    connect(DriveComboBox1, &DriveComboBox::DriveChanged, DirectoryListBox1, &DirectoryListBox::SetDirectory);
    connect(DirectoryListBox1, &DirectoryListBox::DirectoryChanged, FileListBox1, &FileListBox::SetDirectory);
    connect(DirectoryListBox1, &DirectoryListBox::DirectoryChanged, DriveComboBox1, &DriveComboBox::SelectDriveOf);
    connect(FilterComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int) { FileListBox1->SetMask(FilterComboBox1->currentData().toString()); });
    connect(FileListBox1, &QListWidget::itemClicked, this, &TMainForm::FileListBox1Click);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TMainForm::TransparentButton1Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &TMainForm::ListBox1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TMainForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TMainForm::CheckBox2Click);
    connect(GradBtn1, &QPushButton::clicked, this, &TMainForm::GradBtn1Click);
    connect(LayoutComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int) { ZHDR.SetTextLayout(static_cast<TextLayout>(LayoutComboBox1->currentData().toInt())); });
    connect(GradBtn2, &QPushButton::clicked, this, &TMainForm::GradBtn2Click);

    FileListBox1->SetMask(FilterComboBox1->currentData().toString());
    DirectoryListBox1->SetDirectory(QDir::currentPath());
}

void TMainForm::LayOutControls() {
    auto* toolBar = new QHBoxLayout;
    toolBar->setSpacing(4);
    toolBar->addWidget(CheckBox1);
    toolBar->addWidget(CheckBox2);
    toolBar->addSpacing(8);
    for (QWidget* button : {TransparentButton6, TransparentButton5, TransparentButton9, TransparentButton8})
        toolBar->addWidget(button);
    toolBar->addStretch(1);
    toolBar->addWidget(GIFAnimator1);

    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(DriveComboBox1);
    left->addWidget(DirectoryListBox1, 1);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(3);
    middle->addWidget(FileListBox1, 1);
    middle->addWidget(FilterComboBox1);
    auto* buttonBar = new QHBoxLayout;
    buttonBar->setSpacing(2);
    for (QWidget* button : {TransparentButton1, TransparentButton2, TransparentButton3, TransparentButton4,
                            TransparentButton7})
        buttonBar->addWidget(button);
    buttonBar->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addLayout(buttonBar);
    right->addWidget(ListBox1, 1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    columns->addLayout(left, 26);
    columns->addLayout(middle, 30);
    columns->addLayout(right, 44);

    auto* bars = new QVBoxLayout;
    bars->setSpacing(2);
    bars->addWidget(JDT2);
    bars->addWidget(JDT1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GradBtn1);
    bottom->addStretch(1);
    bottom->addLayout(bars);
    bottom->addStretch(1);
    bottom->addWidget(GradBtn2);

    auto* status = new QHBoxLayout(TST);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(2);
    // The target folder and the preview's title share what the choices leave.
    status->addWidget(statusTarget_, 1);
    // The layout of the text written goes with where it is written.
    LayoutComboBox1->setFixedHeight(20);
    status->addWidget(LayoutComboBox1);
    encodingBox_->setFixedHeight(20);
    status->addWidget(encodingBox_);
    status->addWidget(statusTitle_, 1);
    TST->setFixedHeight(20);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(4, 2, 4, 2);
    window->setSpacing(4);
    window->addLayout(toolBar);
    window->addLayout(columns, 11);
    window->addWidget(YL, 10);
    window->addLayout(bottom);
    window->addWidget(TST);
}

}  // namespace tarnivel
