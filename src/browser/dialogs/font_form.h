#pragma once

#include <string>

#include <QDialog>

#include "platform/colour.h"

class QListWidget;
class QPushButton;
class QSpinBox;

namespace tarnivel {

class TColorGrid;
class THTMLViewer;

// Edits a viewer's five document defaults (font name, font colour, font size, link colour,
// background) with a live preview. The caller sets the five values, shows the dialog modally
// and on OK reads them back; the reset button returns to the values it opened with.
class TFontForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinFontSize = 6;
    static constexpr int MaxFontSize = 24;

    explicit TFontForm(QWidget* parent = nullptr);
    ~TFontForm() override;

    // Selects the name in the font list, or "System" when the list lacks it; the preview
    // takes the name as given.
    void setFontName(const std::string& name);
    void setFontColor(TColor colour);
    // Kept within MinFontSize to MaxFontSize.
    void setFontSize(int size);
    void setHotSpotColor(TColor colour);
    // Selects the colour's name in the background list, adding it there first if needed.
    void setBackground(TColor colour);

    // The selected font name, "System" when none is selected.
    std::string fontName() const;
    TColor fontColor() const { return fontColor_; }
    int fontSize() const { return fontSize_; }
    TColor hotSpotColor() const { return hotSpotColor_; }
    // The selected background, the button face when none is selected or its text is no colour.
    TColor background() const;

    // Restores the values the dialog opened with.
    void reset();

    THTMLViewer* FontViewer() const { return fontViewer_; }
    TColorGrid* FontColorGrid() const { return fontColorGrid_; }
    TColorGrid* HotSpotColorGrid() const { return hotSpotColorGrid_; }
    QSpinBox* FontSizeEdit() const { return fontSizeEdit_; }
    QListWidget* FontListBox() const { return fontListBox_; }
    QListWidget* BackListBox() const { return backListBox_; }
    QPushButton* ResetButton() const { return resetButton_; }
    QPushButton* OKButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Values {
        std::string fontName;
        TColor fontColor = 0;
        TColor hotSpotColor = 0;
        TColor background = 0;
        int fontSize = 12;
    };

    void buildWidgets();
    void fillLists();
    void loadPreview();

    THTMLViewer* fontViewer_;
    TColorGrid* fontColorGrid_;
    TColorGrid* hotSpotColorGrid_;
    QSpinBox* fontSizeEdit_;
    QListWidget* fontListBox_;
    QListWidget* backListBox_;
    QPushButton* resetButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;

    TColor fontColor_ = clBtnText;
    TColor hotSpotColor_ = rgb(0, 0, 255);
    int fontSize_ = 12;
    Values opened_;
};

}  // namespace tarnivel
