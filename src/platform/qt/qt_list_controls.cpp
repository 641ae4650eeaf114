/*
 * Wraps QListWidget and QComboBox as the document's list box and drop-down list. Every change the
 * document makes runs inside a Setting guard, so the widget's selection and index signals, which
 * are wired to raiseChange, report only what the user did. Indices are checked against the item
 * count, and an out-of-range current item clears the current item. In the list box each row is
 * exactly one font line high and scrolling counts whole rows. This lets the document's sizes and
 * the top item be stated in items.
 */
#include "platform/qt/qt_list_controls.h"

#include <algorithm>

#include <QFontMetrics>
#include <QScrollBar>


namespace tarnivel {

namespace {

// With a count of 3, the indices 0 to 2 are valid, and -1 and 3 are not.
bool validIndex(int index, int count) { return index >= 0 && index < count; }

}  // namespace

// ---- list boxes ----

QtListBoxControl::QtListBoxControl(QWidget& surface)
    : QtChildControl(ChildControlKind::ListBox, new QListWidget(&surface), nullptr) {
    QListWidget* rows = list();
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling per item makes the scroll bar's value a row index, which setTopItem and topItem
    // rely on.
    rows->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    rows->setUniformItemSizes(true);
    rows->setTextElideMode(Qt::ElideNone);
    // Connected through context(), so the connections end with the control. A click that moves the
    // current row can raise the change event twice, once from each signal.
    QObject::connect(rows, &QListWidget::itemSelectionChanged, context(), [this] { raiseChange(); });
    QObject::connect(rows, &QListWidget::currentRowChanged, context(), [this] { raiseChange(); });
}

QListWidget* QtListBoxControl::list() const { return static_cast<QListWidget*>(window()); }

void QtListBoxControl::setFont(const FontDescription& font) {
    QtChildControl::setFont(font);
    QListWidget* rows = list();
    if (!rows) return;
    const int height = QFontMetrics(rows->font()).height();
    // Rows already in the list take the new font's height; rows added later get it in addItem.
    for (int i = 0; i < rows->count(); ++i) rows->item(i)->setSizeHint(QSize(0, height));
}

void QtListBoxControl::setClientSize(int width, int height) {
    QListWidget* rows = list();
    if (!rows) return;
    // The product is taken in 64 bits. For example, 20 rows of 16 px need 320 px; with a height of
    // 200 the scroll bar's width is added, so the rows keep the full width that was asked for.
    const long long needed = static_cast<long long>(rows->count()) * QFontMetrics(rows->font()).height();
    const int bar = needed > height ? rows->verticalScrollBar()->sizeHint().width() : 0;
    QtChildControl::setClientSize(std::max(0, width) + bar, height);
}

void QtListBoxControl::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    if (QListWidget* rows = list()) {
        // Switching the selection mode can change the selection and emit signals, which are the
        // document's own.
        const Setting setting(*this);
        rows->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
    }
}

void QtListBoxControl::clearItems() {
    if (QListWidget* rows = list()) {
        const Setting setting(*this);
        rows->clear();
    }
}

void QtListBoxControl::addItem(std::string_view text) {
    QListWidget* rows = list();
    if (!rows) return;
    const Setting setting(*this);
    // The item is created with the list as its parent, so the list owns it.
    auto* item = new QListWidgetItem(decoded(text), rows);
    item->setSizeHint(QSize(0, QFontMetrics(rows->font()).height()));
}

int QtListBoxControl::itemCount() const {
    const QListWidget* rows = list();
    return rows ? rows->count() : 0;
}

std::string QtListBoxControl::itemText(int index) const {
    const QListWidget* rows = list();
    if (!rows || !validIndex(index, rows->count())) return {};
    return encoded(rows->item(index)->text());
}

void QtListBoxControl::setCurrentItem(int index) {
    QListWidget* rows = list();
    if (!rows) return;
    const Setting setting(*this);
    // With an index such as -1 or the count, the current row is cleared. A single-selection list
    // also loses its selection, while a multi-selection list keeps its selected items.
    if (!validIndex(index, rows->count())) {
        rows->setCurrentRow(-1);
        if (!multiSelect_) rows->clearSelection();
        return;
    }
    // In a multi-selection list moving the focus mark leaves the selection alone.
    rows->setCurrentRow(index, multiSelect_ ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

int QtListBoxControl::currentItem() const {
    const QListWidget* rows = list();
    return rows ? rows->currentRow() : -1;
}

void QtListBoxControl::setItemSelected(int index, bool selected) {
    QListWidget* rows = list();
    // Only a multi-selection list takes this; in single selection the selection follows
    // setCurrentItem.
    if (!rows || !multiSelect_ || !validIndex(index, rows->count())) return;
    const Setting setting(*this);
    rows->item(index)->setSelected(selected);
}

bool QtListBoxControl::itemSelected(int index) const {
    const QListWidget* rows = list();
    if (!rows || !validIndex(index, rows->count())) return false;
    // A single-selection list answers from the current row, not from Qt's selection.
    return multiSelect_ ? rows->item(index)->isSelected() : index == rows->currentRow();
}

void QtListBoxControl::setTopItem(int index) {
    QListWidget* rows = list();
    if (!rows || rows->count() == 0) return;
    // Asking for row 50 of 10 rows gives a value of 9; the scroll bar may clamp further to its own
    // maximum.
    rows->verticalScrollBar()->setValue(std::clamp(index, 0, rows->count() - 1));
}

int QtListBoxControl::topItem() const {
    const QListWidget* rows = list();
    if (!rows || rows->count() == 0) return 0;
    // An empty list answers 0 here, not the -1 the base class gives.
    return std::clamp(rows->verticalScrollBar()->value(), 0, rows->count() - 1);
}

QSize QtListBoxControl::frameExtent() const {
    const QListWidget* rows = list();
    // The frame lies on both sides, so a frame width of 1 gives 2×2.
    const int frame = rows ? 2 * rows->frameWidth() : 0;
    return {frame, frame};
}

// ---- drop-down lists ----

QtComboBoxControl::QtComboBoxControl(QWidget& surface)
    : QtChildControl(ChildControlKind::ComboBox, new QComboBox(&surface), nullptr) {
    QComboBox* box = combo();
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    QObject::connect(box, &QComboBox::currentIndexChanged, context(), [this] { raiseChange(); });
}

QComboBox* QtComboBoxControl::combo() const { return static_cast<QComboBox*>(window()); }

void QtComboBoxControl::clearItems() {
    if (QComboBox* box = combo()) {
        const Setting setting(*this);
        box->clear();
    }
}

void QtComboBoxControl::addItem(std::string_view text) {
    QComboBox* box = combo();
    if (!box) return;
    const Setting setting(*this);
    // Qt makes the first item added to an empty box current (index 0); the reset below brings it
    // back to -1.
    const bool wasEmpty = box->count() == 0;
    box->addItem(decoded(text));
    // A drop-down list gets no current item by itself; the document chooses it.
    if (wasEmpty) box->setCurrentIndex(-1);
}

int QtComboBoxControl::itemCount() const {
    const QComboBox* box = combo();
    return box ? box->count() : 0;
}

std::string QtComboBoxControl::itemText(int index) const {
    const QComboBox* box = combo();
    if (!box || !validIndex(index, box->count())) return {};
    return encoded(box->itemText(index));
}

void QtComboBoxControl::setCurrentItem(int index) {
    QComboBox* box = combo();
    if (!box) return;
    const Setting setting(*this);
    // An out-of-range index, such as 5 in a box of 3 items, leaves no item chosen (-1).
    box->setCurrentIndex(validIndex(index, box->count()) ? index : -1);
}

int QtComboBoxControl::currentItem() const {
    const QComboBox* box = combo();
    return box ? box->currentIndex() : -1;
}

// With no item chosen, currentItem is -1, and the index >= 0 test keeps -1 from counting as
// selected.
bool QtComboBoxControl::itemSelected(int index) const { return index >= 0 && index == currentItem(); }

}  // namespace tarnivel
