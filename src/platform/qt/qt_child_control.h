#pragma once

#include <memory>

#include <QPointer>
#include <QString>
#include <QSize>
#include <QWidget>

#include "platform/child_control.h"

namespace tarnivel {

// What every Qt child window shares: its place on the viewer's surface, visibility, font, the
// classic colours, and the key and click events it reports. The kinds add their own state in
// the subclasses; operations a kind does not know are ignored and its queries answer empty values.
//
// The window belongs to the surface as a Qt child. The control refers to it through a guarded
// pointer, so a surface destroyed first leaves a control that quietly does nothing, and a control
// destroyed first takes its window away (after the current event, since that may be the
// window's own click).
class QtChildControl : public ChildControl {
public:
    ~QtChildControl() override;
    QtChildControl(const QtChildControl&) = delete;
    QtChildControl& operator=(const QtChildControl&) = delete;

    ChildControlKind kind() const override { return kind_; }

    void setBounds(const Rect& bounds) override;
    Rect bounds() const override;
    void setClientSize(int width, int height) override;
    void show() override;
    void hide() override;
    // Shown by the document, whether or not the surface itself is on screen.
    bool isVisible() const override;
    void setFont(const FontDescription& font) override;
    FontDescription font() const override { return font_; }
    void setBackgroundColour(TColor) override {}
    void repaint() override;
    void setEvents(ChildControlEvents events) override { events_ = std::move(events); }

    void setText(std::string_view) override {}
    std::string text() const override { return {}; }
    void setMaxLength(int) override {}

    void setLines(const std::vector<std::string>&) override {}
    int lineCount() const override { return 0; }
    std::string line(int) const override { return {}; }
    void setSelection(int, int) override {}

    void setChecked(bool) override {}
    bool checked() const override { return false; }

    void setMultiSelect(bool) override {}
    void clearItems() override {}
    void addItem(std::string_view) override {}
    int itemCount() const override { return 0; }
    std::string itemText(int) const override { return {}; }
    void setCurrentItem(int) override {}
    int currentItem() const override { return -1; }
    void setItemSelected(int, bool) override {}
    bool itemSelected(int) const override { return false; }
    void setTopItem(int) override {}
    int topItem() const override { return -1; }

    // The whole window on the surface, and the widget that takes the keyboard (the radio button
    // on its panel, else the window itself). Null once the surface has destroyed them.
    QWidget* window() const { return window_; }
    QWidget* inputWidget() const { return input_; }

    // Counts this control in `count` for as long as it lives.
    void countIn(std::shared_ptr<int> count);

    // The encoding of the page whose bytes the texts are (code page 936 until set).
    void setPageEncoding(PageEncoding encoding) { encoding_ = encoding; }

protected:
    // `window` is already a child of the surface; `input` lies inside it (null: the window itself).
    QtChildControl(ChildControlKind kind, QWidget* window, QWidget* input);

    // What the window adds around its inside (frame, scroll bars).
    virtual QSize frameExtent() const { return {0, 0}; }

    // The events, raised only for what the user did, not for the document's own settings.
    void raiseClick() const;
    void raiseChange() const;
    // While one lives, changes of state are the document's own and raise no change event.
    class Setting {
    public:
        explicit Setting(QtChildControl& control) : control_(control), before_(control.setting_) {
            control_.setting_ = true;
        }
        ~Setting() { control_.setting_ = before_; }
        Setting(const Setting&) = delete;
        Setting& operator=(const Setting&) = delete;

    private:
        QtChildControl& control_;
        bool before_;
    };
    // Document bytes as the window shows them, and what the window holds as document bytes;
    // characters the page's encoding cannot hold come back as '?'.
    QString decoded(std::string_view bytes) const;
    std::string encoded(const QString& text) const;
    // The receiver of the window's signals: connections made with it end with the control.
    QObject* context() const { return context_.get(); }

private:
    class KeyReporter;

    ChildControlKind kind_;
    QPointer<QWidget> window_;
    QPointer<QWidget> input_;
    FontDescription font_{};
    ChildControlEvents events_;
    bool setting_ = false;
    PageEncoding encoding_ = PageEncoding::CodePage936;
    std::unique_ptr<QObject> context_;
    std::shared_ptr<int> count_;
};

}  // namespace tarnivel
