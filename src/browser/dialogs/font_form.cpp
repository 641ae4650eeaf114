/*
 * Builds the font and colour dialog with fixed pixel geometry. It holds an HTML preview fed a
 * built-in sample page, two colour grids, a size spin box, a list of screen font names and a list
 * of the standard colour names for the background. Each setter updates the preview's default
 * through its core and updates the matching control with that control's signals blocked, so
 * setting a value from code does not re-enter the setters. User edits go the other way, with
 * control signals calling the same setters. showEvent records the current values on each show the
 * program asks for, and reset replays them through the setters.
 */
#include "browser/dialogs/font_form.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QShowEvent>
#include <QSpinBox>

#include "browser/dialogs/colour_grid.h"
#include "browser/dialogs/colour_names.h"
#include "browser/dialogs/screen_fonts.h"
#include "html/viewer/widget/html_viewer.h"
#include "platform/qt/font_mapping.h"

namespace tarnivel {
namespace {

// A sample page with a heading, plain text, a link, bold, italic and code, so each default shows
// in the preview.
constexpr char PreviewPage[] =
    "<center><h1>Heading</h1></center><ul>Some normal text.<li><a href=NoWhere>HotSpot Item</a>"
    "<li><b>Bold Text</b><li><i>Italicized Text</i><li><code>Code Text</code></ul> <hr>";

// Background names longer than this are cut to this many characters.
constexpr int MaxBackgroundName = 80;
// Used both when the font list lacks a requested name and when nothing is selected.
const QString FallbackFont = QStringLiteral("System");

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->move(place);
    label->adjustSize();
    return label;
}

QFont ListFont() {
    // familyForFace turns the face name into a font family for Qt; the pixel size fixes the list
    // text's height.
    QFont font(familyForFace("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

}  // namespace

TFontForm::TFontForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontForm"));
    setWindowTitle(QStringLiteral("编辑默认字体和颜色"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // All children are placed at absolute positions inside this fixed size.
    setFixedSize(307, 339);
    QFont windowFont(familyForFace("System"));
    windowFont.setPixelSize(12);
    setFont(windowFont);
    buildWidgets();
    fillLists();
    loadPreview();
}

TFontForm::~TFontForm() = default;

void TFontForm::buildWidgets() {
    fontViewer_ = new THTMLViewer(this);
    fontViewer_->setObjectName(QStringLiteral("FontViewer"));
    fontViewer_->setGeometry(8, 8, 193, 177);
    ViewerCore& preview = fontViewer_->core();
    // The preview shows no images, keeps no history and allows no selection; it is only there to
    // show how text looks.
    preview.SetViewImages(false);
    preview.SetBorderStyle(THTMLBorderStyle::htSingle);
    preview.SetHistoryMaxCount(0);
    preview.SetDefFontName("Times New Roman");
    preview.SetDefPreFontName("Courier New");
    preview.SetNoSelect(true);
    preview.SetScrollBars(TScrollStyle::ssVertical);

    fontColorGrid_ = new TColorGrid(this);
    fontColorGrid_->setObjectName(QStringLiteral("FontColorGrid"));
    fontColorGrid_->move(220, 26);
    BuddyLabel(QStringLiteral("&F字体颜色"), fontColorGrid_, this, {220, 8});
    hotSpotColorGrid_ = new TColorGrid(this);
    hotSpotColorGrid_->setObjectName(QStringLiteral("HotSpotColorGrid"));
    hotSpotColorGrid_->move(220, 124);
    BuddyLabel(QStringLiteral("&L跳转颜色"), hotSpotColorGrid_, this, {220, 106});

    fontSizeEdit_ = new QSpinBox(this);
    fontSizeEdit_->setObjectName(QStringLiteral("FontSizeEdit"));
    // The range is set before the value, so the starting 12 lies inside 6 to 24.
    fontSizeEdit_->setRange(MinFontSize, MaxFontSize);
    fontSizeEdit_->setValue(fontSize_);
    fontSizeEdit_->setGeometry(84, 194, 56, 22);
    BuddyLabel(QStringLiteral("&S字体大小"), fontSizeEdit_, this, {8, 198});

    fontListBox_ = new QListWidget(this);
    fontListBox_->setObjectName(QStringLiteral("FontListBox"));
    fontListBox_->setFont(ListFont());
    fontListBox_->setGeometry(8, 242, 128, 89);
    BuddyLabel(QStringLiteral("&N字体名称"), fontListBox_, this, {8, 224});
    backListBox_ = new QListWidget(this);
    backListBox_->setObjectName(QStringLiteral("BackListBox"));
    backListBox_->setFont(ListFont());
    backListBox_->setGeometry(142, 242, 84, 89);
    BuddyLabel(QStringLiteral("&B背景"), backListBox_, this, {142, 224});

    resetButton_ = new QPushButton(QStringLiteral("&R重排"), this);
    resetButton_->setObjectName(QStringLiteral("ResetButton"));
    // Only OK is the default button; without autoDefault off, a focused Reset or Cancel would take
    // the Enter key.
    resetButton_->setAutoDefault(false);
    resetButton_->setGeometry(234, 240, 65, 25);
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    okButton_->setGeometry(234, 273, 65, 25);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName(QStringLiteral("Cancel"));
    cancelButton_->setAutoDefault(false);
    cancelButton_->setGeometry(234, 306, 65, 25);

    // A click marks its cell; a colour set from outside unmarks the grid.
    connect(fontColorGrid_, &TColorGrid::colourPicked, this, [this](TColor c) {
        // setFontColor clears the grid's mark, so the cell just picked is saved first and put back
        // afterwards. setMarkedCell emits nothing, so this does not loop.
        const int cell = fontColorGrid_->markedCell();
        setFontColor(c);
        fontColorGrid_->setMarkedCell(cell);
    });
    connect(hotSpotColorGrid_, &TColorGrid::colourPicked, this, [this](TColor c) {
        const int cell = hotSpotColorGrid_->markedCell();
        setHotSpotColor(c);
        hotSpotColorGrid_->setMarkedCell(cell);
    });
    // Edits in the spin box go through setFontSize, which writes the value back with signals
    // blocked.
    connect(fontSizeEdit_, &QSpinBox::valueChanged, this, [this](int size) { setFontSize(size); });
    connect(fontListBox_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // An empty text comes when the current item goes away; it is ignored, so the preview keeps
        // its font.
        if (!name.isEmpty()) setFontName(name.toUtf8().toStdString());
    });
    connect(backListBox_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // A name that NameToColour cannot read falls back to the button face colour.
        if (!name.isEmpty()) setBackground(NameToColour(name.toStdString()).value_or(clBtnFace));
    });
    connect(resetButton_, &QPushButton::clicked, this, &TFontForm::reset);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void TFontForm::fillLists() {
    // Font names first, then the sixteen standard colour names; setBackground may later append
    // names that are not in the list.
    fontListBox_->addItems(ScreenFontNames());
    for (const NamedColour& named : StandardColours)
        backListBox_->addItem(QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size())));
}

// sizeof counts the terminating zero, hence the minus one.
void TFontForm::loadPreview() { fontViewer_->core().LoadHtmlBuffer(PreviewPage, sizeof PreviewPage - 1); }

void TFontForm::setFontName(const std::string& name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Without MatchCaseSensitive, MatchFixedString compares case-insensitively, so "arial" finds
    // "Arial".
    QList<QListWidgetItem*> found = fontListBox_->findItems(wanted, Qt::MatchFixedString);
    if (found.isEmpty()) found = fontListBox_->findItems(FallbackFont, Qt::MatchFixedString);
    {
        const QSignalBlocker quiet(fontListBox_);
        // The selection is cleared first, so when neither the name nor "System" is in the list
        // nothing stays selected and fontName reports "System".
        fontListBox_->clearSelection();
        if (!found.isEmpty()) {
            fontListBox_->setCurrentItem(found.front());
            fontListBox_->scrollToItem(found.front());
        }
    }
    // The preview gets the requested name even when the list shows the fallback.
    fontViewer_->core().SetDefFontName(name);
}

void TFontForm::setFontColor(TColor colour) {
    fontViewer_->core().SetDefFontColor(colour);
    fontColor_ = colour;
    // A colour set this way need not be one of the grid's cells, so any mark is removed.
    fontColorGrid_->clearMark();
}

void TFontForm::setFontSize(int size) {
    // For example, 30 becomes 24 and 2 becomes 6; the clamped value is what the spin box and
    // fontSize then show.
    size = std::clamp(size, MinFontSize, MaxFontSize);
    fontViewer_->core().SetDefFontSize(size);
    fontSize_ = size;
    const QSignalBlocker quiet(fontSizeEdit_);
    fontSizeEdit_->setValue(size);
}

void TFontForm::setHotSpotColor(TColor colour) {
    fontViewer_->core().SetDefHotSpotColor(colour);
    hotSpotColor_ = colour;
    hotSpotColorGrid_->clearMark();
}

void TFontForm::setBackground(TColor colour) {
    // A colour without a name becomes "$" and hex digits, such as "$00123456", and is added as a
    // new entry. Setting the same colour again finds that entry, compared case-sensitively.
    const QString name = QString::fromLatin1(ColourToName(colour)).left(MaxBackgroundName);
    QList<QListWidgetItem*> found = backListBox_->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    {
        const QSignalBlocker quiet(backListBox_);
        if (found.isEmpty()) {
            backListBox_->addItem(name);
            backListBox_->setCurrentRow(backListBox_->count() - 1);
        } else {
            backListBox_->setCurrentItem(found.front());
        }
        backListBox_->scrollToItem(backListBox_->currentItem());
    }
    fontViewer_->core().SetDefBackground(colour);
}

std::string TFontForm::fontName() const {
    const QListWidgetItem* item = fontListBox_->currentItem();
    // Only a current item that is also selected counts, since clearSelection can leave a current
    // item unselected.
    return (item && item->isSelected() ? item->text() : FallbackFont).toUtf8().toStdString();
}

TColor TFontForm::background() const {
    const QListWidgetItem* item = backListBox_->currentItem();
    if (!item || !item->isSelected()) return clBtnFace;
    // An item whose text NameToColour cannot read also gives the button face.
    return NameToColour(item->text().toStdString()).value_or(clBtnFace);
}

void TFontForm::reset() {
    // The setters run in a fixed order, each updating the preview and its control as a setting
    // from outside would, which also clears both grid marks.
    const Values opened = opened_;
    setFontName(opened.fontName);
    setFontSize(opened.fontSize);
    setFontColor(opened.fontColor);
    setHotSpotColor(opened.hotSpotColor);
    setBackground(opened.background);
}

void TFontForm::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, for example when a minimised dialog is
    // restored. Only shows the program asks for record values, so reset returns to what was set
    // before show() rather than to later edits.
    if (!event->spontaneous()) {
        // Read back from the lists, so a name that was not found is recorded as "System" and an
        // unreadable background as the button face.
        opened_.fontName = fontName();
        opened_.fontColor = fontColor_;
        opened_.hotSpotColor = hotSpotColor_;
        opened_.background = background();
        opened_.fontSize = fontSize_;
    }
    QDialog::showEvent(event);
}

}  // namespace tarnivel
