/*
 * Turns the document's requests for form controls into Qt widgets on the viewer's surface, and
 * falls back to a windowless HeadlessControl once the surface is gone or the window budget is
 * spent. createControl picks the widget class through createWindow, gives it the page encoding and
 * counts it in the shared window counter. Each control lowers that counter again in its
 * destructor. postKeyToViewer maps a virtual key to a Qt key and posts it to the viewer for later
 * delivery.
 */
#include "platform/qt/qt_child_control_host.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/headless_controls.h"
#include "platform/qt/qt_check_controls.h"
#include "platform/qt/qt_list_controls.h"
#include "platform/qt/qt_text_controls.h"
#include "platform/qt/virtual_keys.h"

namespace tarnivel {

QtChildControlHost::QtChildControlHost(QWidget& surface, QWidget* viewer, int maxWindows)
    : surface_(&surface), viewer_(viewer ? viewer : &surface), maxWindows_(maxWindows) {}

std::unique_ptr<ChildControl> QtChildControlHost::createControl(ChildControlKind kind, PageEncoding encoding) {
    // With the default 4096 and 4096 windows alive, the next control is headless; destroying any
    // window control frees one slot.
    if (!surface_ || *windowCount_ >= maxWindows_) return std::make_unique<HeadlessControl>(kind);
    std::unique_ptr<QtChildControl> control = createWindow(kind, *surface_);
    control->setPageEncoding(encoding);
    // The count stays correct even after the host is gone, because each control holds its own
    // reference to the counter.
    control->countIn(windowCount_);
    return control;
}

std::unique_ptr<QtChildControl> QtChildControlHost::createWindow(ChildControlKind kind, QWidget& surface) {
    switch (kind) {
        case ChildControlKind::Edit: return std::make_unique<QtEditControl>(surface, false);
        case ChildControlKind::Password: return std::make_unique<QtEditControl>(surface, true);
        case ChildControlKind::Memo: return std::make_unique<QtMemoControl>(surface);
        case ChildControlKind::CheckBox: return std::make_unique<QtCheckBoxControl>(surface);
        case ChildControlKind::RadioButton: return std::make_unique<QtRadioButtonControl>(surface);
        case ChildControlKind::PushButton: return std::make_unique<QtPushButtonControl>(surface);
        case ChildControlKind::ListBox: return std::make_unique<QtListBoxControl>(surface);
        // ComboBox leaves the switch and gets its widget below, as does any kind value outside
        // these cases.
        case ChildControlKind::ComboBox: break;
    }
    return std::make_unique<QtComboBoxControl>(surface);
}

void QtChildControlHost::postKeyToViewer(int key) {
    const int qtKey = qtKeyFor(key);
    // Keys without a Qt counterpart (qtKeyFor gives 0) are dropped, and so is every key once the
    // viewer is destroyed.
    if (!viewer_ || qtKey == 0) return;
    // Qt takes the posted event and drops it if the viewer goes before it is delivered.
    QCoreApplication::postEvent(viewer_, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
}

}  // namespace tarnivel
