#pragma once

#include <QComboBox>
#include <QListWidget>

#include "platform/qt/qt_child_control.h"

namespace tarnivel {

// A list box. Single selection selects the current item; multi-selection is extended selection
// (Shift and Ctrl with clicks and arrows), the current item being the one with the focus mark.
// Each row is one font height, as the document sizes the box.
class QtListBoxControl : public QtChildControl {
public:
    explicit QtListBoxControl(QWidget& surface);

    void setFont(const FontDescription& font) override;
    // The inside holds the rows; a scroll bar, when the items need one, comes on top of it.
    void setClientSize(int width, int height) override;
    void setMultiSelect(bool multiSelect) override;
    void clearItems() override;
    void addItem(std::string_view text) override;
    int itemCount() const override;
    std::string itemText(int index) const override;
    void setCurrentItem(int index) override;
    int currentItem() const override;
    void setItemSelected(int index, bool selected) override;
    bool itemSelected(int index) const override;
    void setTopItem(int index) override;
    int topItem() const override;

    QListWidget* list() const;

protected:
    QSize frameExtent() const override;

private:
    bool multiSelect_ = false;
};

// A drop-down list the user chooses from but cannot type into.
class QtComboBoxControl : public QtChildControl {
public:
    explicit QtComboBoxControl(QWidget& surface);

    void clearItems() override;
    void addItem(std::string_view text) override;
    int itemCount() const override;
    std::string itemText(int index) const override;
    void setCurrentItem(int index) override;
    int currentItem() const override;
    bool itemSelected(int index) const override;

    QComboBox* combo() const;
};

}  // namespace tarnivel
