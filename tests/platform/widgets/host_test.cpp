/*
 * Tests the Qt host that gives a document its child controls, through the ChildControlTest
 * fixture, which supplies a host on a surface widget, a make helper and qt() to reach the widget
 * behind a control. Controls come from createControl with a kind and a page encoding, and are then
 * placed, shown and hidden. The tests check each widget's parent, visibility, palette and font.
 * Keys posted to a viewer widget arrive only when the event loop runs. The tests also check what
 * happens when the viewer, the surface or the control goes first, and when a host's window limit
 * is reached.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "child_control_fixture.h"
#include "platform/qt/classic_palette.h"

namespace tarnivel::testing {
namespace {

// Records the keys a widget is given.
class KeyRecorder : public QWidget {
public:
    // Qt key codes in the order they arrived.
    std::vector<int> keys;

protected:
    // The base handler is not called, so a recorded key goes no further.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

TEST_F(ChildControlTest, EveryKindIsAHiddenChildOfTheSurface) {
    // Every kind the test knows of, each checked in turn by the same steps below.
    const ChildControlKind kinds[] = {ChildControlKind::Edit,        ChildControlKind::Password,
                                      ChildControlKind::Memo,        ChildControlKind::CheckBox,
                                      ChildControlKind::RadioButton, ChildControlKind::PushButton,
                                      ChildControlKind::ListBox,     ChildControlKind::ComboBox};
    for (ChildControlKind kind : kinds) {
        // Labels a failure with the kind's enum value, so the failing kind can be seen.
        SCOPED_TRACE(static_cast<int>(kind));
        std::unique_ptr<ChildControl> control = host.createControl(kind, PageEncoding::CodePage936);
        ASSERT_NE(dynamic_cast<QtChildControl*>(control.get()), nullptr);
        EXPECT_EQ(control->kind(), kind);
        QWidget* window = qt(*control).window();
        EXPECT_EQ(window->parentWidget(), &surface);
        EXPECT_FALSE(control->isVisible());
        // A rectangle with negative vertical coordinates must read back exactly as it was set.
        control->setBounds({5, -400, 125, -380});
        EXPECT_EQ(control->bounds(), (Rect{5, -400, 125, -380}));
        control->show();
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(window->isVisible());
        // The classic colours, whatever the desktop's.
        EXPECT_EQ(window->palette().color(QPalette::Button), QColor(192, 192, 192));
        control->hide();
        EXPECT_FALSE(control->isVisible());
    }
}

// The control reports the font description as it was set, while its widget shows the mapped
// family; 10 points are expected to show as a 13-pixel size.
TEST_F(ChildControlTest, FontsAreTheMappedScreenFonts) {
    auto control = make(ChildControlKind::Edit);
    FontDescription font;
    font.face = "Courier New";
    font.sizePoints = 10;
    control->setFont(font);
    EXPECT_EQ(control->font(), font);
    const QFont shown = qt(*control).window()->font();
    EXPECT_EQ(shown.families().value(0), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(shown.pixelSize(), 13);
}

// Posting only queues the key, so nothing reaches the viewer until events are processed; a key of
// 0 queues nothing, and the rest arrive in the order they were posted.
TEST_F(ChildControlTest, KeysPassedToTheViewerArriveAfterTheCurrentEvent) {
    KeyRecorder viewer;
    QtChildControlHost viewerHost(surface, &viewer);
    viewerHost.postKeyToViewer(KeyPageDown);
    viewerHost.postKeyToViewer(KeyHome);
    viewerHost.postKeyToViewer(0);  // no such key: nothing
    EXPECT_TRUE(viewer.keys.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.keys, (std::vector<int>{Qt::Key_PageDown, Qt::Key_Home}));
}

TEST_F(ChildControlTest, APostedKeyForAViewerThatWentIsDropped) {
    // A key reaching the freed widget would be a use after free, which the address sanitizer
    // reports; the host must also stay usable for a viewer that is still there.
    auto viewer = std::make_unique<KeyRecorder>();
    QtChildControlHost viewerHost(surface, viewer.get());
    viewerHost.postKeyToViewer(KeyPageDown);
    // The viewer is freed while its key is still queued.
    viewer.reset();
    QCoreApplication::processEvents();
    // Posting again after the viewer is gone must also drop the key.
    viewerHost.postKeyToViewer(KeyPageDown);
    QCoreApplication::processEvents();

    // A second host with a live viewer must still deliver, so the dropped keys left nothing broken
    // behind.
    KeyRecorder next;
    QtChildControlHost nextHost(surface, &next);
    nextHost.postKeyToViewer(KeyHome);
    QCoreApplication::processEvents();
    EXPECT_EQ(next.keys, std::vector<int>{Qt::Key_Home});
}

TEST_F(ChildControlTest, DestroyingTheControlTakesItsWindowAway) {
    auto control = make(ChildControlKind::Edit);
    // The guarded pointer becomes null once the widget is deleted, so the test can see when that
    // happens.
    QPointer<QWidget> window = qt(*control).window();
    control.reset();
    // Gone from sight at once, from memory after the current event.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isHidden());
    // Runs the pending deferred deletions, which frees the widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(ChildControlTest, AControlOutlivingItsSurfaceDoesNothing) {
    auto owned = std::make_unique<QWidget>();
    QtChildControlHost ownHost(*owned);
    std::unique_ptr<ChildControl> edit = ownHost.createControl(ChildControlKind::Edit, PageEncoding::CodePage936);
    std::unique_ptr<ChildControl> list = ownHost.createControl(ChildControlKind::ListBox, PageEncoding::CodePage936);
    // This text must not survive the surface: text() is expected to be empty afterwards.
    edit->setText("kept?");
    owned.reset();
    // Every call after the surface is destroyed must be harmless and have no effect.
    edit->setText("x");
    edit->setBounds({0, 0, 10, 10});
    edit->show();
    list->addItem("a");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_FALSE(edit->isVisible());
    // A host whose surface went makes windowless stand-ins.
    std::unique_ptr<ChildControl> late = ownHost.createControl(ChildControlKind::Memo, PageEncoding::CodePage936);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->kind(), ChildControlKind::Memo);
}

TEST_F(ChildControlTest, AClickHandlerMayDestroyItsOwnControl) {
    std::unique_ptr<ChildControl> control = host.createControl(ChildControlKind::PushButton, PageEncoding::CodePage936);
    control->setBounds({0, 0, 60, 24});
    control->show();
    QWidget* window = qt(*control).window();
    // The handler destroys the control from inside its own click; the widget must survive until
    // deferred deletion.
    control->setEvents({.click = [&] { control.reset(); }, .keyDown = {}, .change = {}});
    QTest::mouseClick(window, Qt::LeftButton);
    EXPECT_EQ(control, nullptr);
    // Flushes the deferred deletion so that the widget is freed before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ChildControlTest, BeyondItsLimitAHostMakesWindowlessControls) {
    // The third argument caps this host at two live widgets.
    QtChildControlHost small(surface, nullptr, 2);
    auto first = small.createControl(ChildControlKind::Edit, PageEncoding::CodePage936);
    auto second = small.createControl(ChildControlKind::ListBox, PageEncoding::CodePage936);
    auto third = small.createControl(ChildControlKind::Edit, PageEncoding::CodePage936);
    EXPECT_NE(dynamic_cast<QtChildControl*>(second.get()), nullptr);
    ASSERT_EQ(dynamic_cast<QtChildControl*>(third.get()), nullptr);
    // The stand-in still keeps what the document gives it.
    EXPECT_EQ(third->kind(), ChildControlKind::Edit);
    third->setText("kept");
    EXPECT_EQ(third->text(), "kept");
    // Only the first two controls count; the windowless third does not.
    EXPECT_EQ(small.windowCount(), 2);
    first.reset();
    // The count drops as soon as the control is destroyed, before any deferred deletion runs.
    EXPECT_EQ(small.windowCount(), 1);
    auto again = small.createControl(ChildControlKind::Memo, PageEncoding::CodePage936);
    EXPECT_NE(dynamic_cast<QtChildControl*>(again.get()), nullptr);
}

}  // namespace
}  // namespace tarnivel::testing
