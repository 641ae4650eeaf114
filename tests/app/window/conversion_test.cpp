// Conversion from the window: the same job, and so the same bytes, as the command-line converter.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>

#include <algorithm>
#include <sstream>

#include "cli/convert.h"
#include "window_fixture.h"

namespace tarnivel::testing {
namespace {

// What a bar went through while the batch ran.
struct BarTrace {
    std::vector<int> values;
    std::vector<int> maxima;
    bool hiddenWhileStepping = false;
};

void Follow(QProgressBar* bar, BarTrace& trace) {
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [bar, &trace](int value) {
        trace.values.push_back(value);
        trace.maxima.push_back(bar->maximum());
        if (value > 0 && !bar->isVisible()) trace.hiddenWhileStepping = true;
    });
}

constexpr std::string_view EnglishPage =
    "<html><head><title>Words</title></head><body><h1>A heading</h1>"
    "<p>Several plain words follow each other here, so that the narrow layout gives one a line.</p>"
    "<ul><li>first item</li><li>second item</li></ul><table><tr><td>cell one</td><td>cell two</td></tr></table>"
    "</body></html>";
// GB2312 text: a run without blanks stays one line.
constexpr std::string_view ChinesePage =
    "<p>\xCD\xF8\xD2\xB3\xCE\xC4\xBC\xFE\xD7\xAA\xBB\xBB</p><pre>pre  formatted\nline two</pre><p>end</p>";

class ConversionTest : public WindowTest {
protected:
    void SetUp() override {
        english = write("pages/a.htm", EnglishPage);
        write("pages/b.txt", "not a page");
        chinese = write("pages/c.HTML", ChinesePage);
        std::filesystem::create_directories(dir / "window");
        std::filesystem::create_directories(dir / "cli");
        Open();
        openDirectory(dir / "pages");
        control<QComboBox>("FilterComboBox1")->setCurrentIndex(3);
        click("TransparentButton2");
        ModalDriver user;
        user.ChooseDirectory(QString::fromStdString((dir / "window").string()));
        click("TransparentButton7");
    }

    std::string english;
    std::string chinese;
};

TEST_F(ConversionTest, ABatchWritesWhatTheConverterWritesAndTheBarsFollowIt) {
    ASSERT_EQ(pending().size(), 3);
    BarTrace files;
    BarTrace lines;
    Follow(control<QProgressBar>("JDT1"), files);
    Follow(control<QProgressBar>("JDT2"), lines);
    ModalDriver user;
    user.Answer(QMessageBox::Ok);
    click("GradBtn1");

    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Text, "转换已经完成！");
    EXPECT_EQ(user.seen[0].Caption, "Morvath 告诉您");
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_FALSE(control<QProgressBar>("JDT1")->isVisible());
    EXPECT_FALSE(control<QProgressBar>("JDT2")->isVisible());

    // The files bar counts every entry, the skipped text file too; the lines bar counts the
    // lines of each page up to its end.
    EXPECT_EQ(files.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(files.maxima, (std::vector<int>{3, 3, 3}));
    EXPECT_FALSE(files.hiddenWhileStepping);
    EXPECT_FALSE(lines.hiddenWhileStepping);
    ASSERT_FALSE(lines.values.empty());
    EXPECT_EQ(lines.values.back(), lines.maxima.back());
    EXPECT_GT(*std::max_element(lines.maxima.begin(), lines.maxima.end()), 10);

    std::ostringstream errors;
    ASSERT_EQ(RunConvert({"-q", "-j", "1", "-o", (dir / "cli").string(), english, chinese}, errors), 0) << errors.str();
    for (const char* name : {"a.TXT", "c.TXT"}) {
        SCOPED_TRACE(name);
        const std::string fromWindow = read(dir / "window" / name);
        EXPECT_FALSE(fromWindow.empty());
        EXPECT_EQ(fromWindow, read(dir / "cli" / name));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "window" / "b.TXT"));
}

TEST_F(ConversionTest, TheReadableLayoutChosenBesideTheTargetWritesWhatTheConverterWritesInIt) {
    QComboBox* layout = control<QComboBox>("LayoutComboBox1");
    ASSERT_EQ(layout->currentText(), QString::fromUtf8("逐行文本"));
    layout->setCurrentIndex(layout->findText(QString::fromUtf8("可读文本")));
    ModalDriver user;
    user.Answer(QMessageBox::Ok);
    click("GradBtn1");
    ASSERT_EQ(user.seen.size(), 1u);

    std::ostringstream errors;
    ASSERT_EQ(RunConvert({"-q", "-j", "1", "--layout", "readable", "-o", (dir / "cli").string(), english, chinese},
                         errors),
              0)
        << errors.str();
    for (const char* name : {"a.TXT", "c.TXT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(dir / "window" / name), read(dir / "cli" / name));
    }
    // Cells of one row share a line.
    const std::string text = read(dir / "window" / "a.TXT");
    const std::size_t one = text.find("cell one");
    ASSERT_NE(one, std::string::npos) << text;
    EXPECT_LT(text.find("cell two", one), text.find("\r\n", one)) << text;
}

// A picture of the window with the layout choice open, for a person to look at; run with
// --gtest_also_run_disabled_tests. It goes to the folder in TARNIVEL_SHOTS, or /tmp.
TEST_F(ConversionTest, DISABLED_LayoutChoiceBesideTheTarget) {
    control<QComboBox>("LayoutComboBox1")->setCurrentIndex(1);
    QApplication::processEvents();
    const QString folder = qEnvironmentVariableIsEmpty("TARNIVEL_SHOTS") ? QDir::tempPath()
                                                                         : qEnvironmentVariable("TARNIVEL_SHOTS");
    ASSERT_TRUE(form().grab().save(folder + QStringLiteral("/tarnivel-main-layout.png")));
}

TEST_F(ConversionTest, AFolderThatIsGoneEndsTheBatchWithItsErrorAndKeepsTheList) {
    std::filesystem::remove_all(dir / "window");
    ModalDriver user;
    user.Answer(QMessageBox::Ok);
    click("GradBtn1");
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(user.seen[0].Text.contains("a.TXT")) << user.seen[0].Text.toStdString();
    EXPECT_TRUE(user.seen[0].Text.contains("No such file or directory")) << user.seen[0].Text.toStdString();
    EXPECT_EQ(pending().size(), 3);
    EXPECT_TRUE(control<QProgressBar>("JDT1")->isVisible());
    EXPECT_TRUE(control<QProgressBar>("JDT2")->isVisible());
}

TEST_F(ConversionTest, ConvertNowWritesTheSelectedFileAndSaysSo) {
    click("TransparentButton4");
    ModalDriver user;
    user.Answer(QMessageBox::Ok);
    clickEntry("FileListBox1", "c.HTML");
    form().findChild<QAction*>("N2")->trigger();
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Text, "转换已经完成！");
    EXPECT_FALSE(read(dir / "window" / "c.TXT").empty());
    EXPECT_FALSE(control<QProgressBar>("JDT2")->isVisible());
}

}  // namespace
}  // namespace tarnivel::testing
