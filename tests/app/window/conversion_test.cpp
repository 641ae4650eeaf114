// Conversion from the window: the same job, and so the same bytes, as the command-line converter.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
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
    EXPECT_EQ(user.seen[0].ButtonTexts, QStringList{"确定"});
    // Wide enough for the whole caption beside the title bar's icon and buttons.
    QFont titleFont = form().font();
    titleFont.setBold(true);
    EXPECT_GE(user.seen[0].Width, QFontMetrics(titleFont).horizontalAdvance(user.seen[0].Caption) + 100);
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

// A UTF-8 page with characters every output encoding holds, and a smiling face that GBK lacks.
constexpr std::string_view Utf8Page = "<p>caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xE2\x80\x99 \xF0\x9F\x98\x80</p>";

// Each choice of the encoding box writes the page as the converter's --encoding does; the user
// is told which pages lost characters; the choice lasts as long as the window.
TEST_F(WindowTest, TheEncodingChosenBesideTheTargetWritesInItAndNamesPagesThatLostCharacters) {
    const std::string page = write("pages/u.htm", Utf8Page);
    std::filesystem::create_directories(dir / "window");
    std::filesystem::create_directories(dir / "cli");
    Open();
    {
        ModalDriver user;
        user.ChooseDirectory(QString::fromStdString((dir / "window").string()));
        click("TransparentButton7");
    }
    openDirectory(dir / "pages");
    auto* box = control<QComboBox>("EncodingBox");
    ASSERT_EQ(box->currentText(), QString::fromUtf8("原网页编码"));
    struct Case {
        const char* choice;
        const char* option;  // the converter's --encoding, if any
        std::vector<std::string> written;  // "café", "中文", "’" and the face, as written
        bool warns;
    };
    const std::vector<std::string> utf8 = {"caf\xC3\xA9", "\xE4\xB8\xAD\xE6\x96\x87", "\xE2\x80\x99", "\xF0\x9F\x98\x80"};
    const Case cases[] = {
        {"原网页编码", nullptr, utf8, false},
        {"GB18030", "gb18030", {"caf\xA8\xA6", "\xD6\xD0\xCE\xC4", "\xA1\xAF", "\x94\x39\xFC\x36"}, false},
        {"GBK", "gbk", {"caf\xA8\xA6", "\xD6\xD0\xCE\xC4", "\xA1\xAF", "?"}, true},
        {"UTF-8", "utf-8", utf8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const int index = box->findText(QString::fromUtf8(c.choice));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        click("TransparentButton2");
        ASSERT_EQ(pending(), QStringList{QString::fromStdString(page)});
        ModalDriver user;
        user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok);
        click("GradBtn1");

        ASSERT_EQ(user.seen.size(), c.warns ? 2u : 1u);
        if (c.warns) {
            EXPECT_EQ(user.seen[0].Icon, QMessageBox::Warning);
            EXPECT_EQ(user.seen[0].Caption, QString::fromUtf8("Morvath 告诉您"));
            EXPECT_EQ(user.seen[0].Text,
                      QString::fromUtf8("以下网页中有所选编码无法表示的字符，已写成“?”：\n") + QString::fromStdString(page));
        }
        EXPECT_EQ(user.seen.back().Text, QString::fromUtf8("转换已经完成！"));
        const std::string text = read(dir / "window" / "u.TXT");
        std::size_t at = 0;
        for (const std::string& piece : c.written) {
            at = text.find(piece, at);
            ASSERT_NE(at, std::string::npos) << "no " << piece << " in " << text;
        }
        std::vector<std::string> arguments = {"-q", "-j", "1", "-o", (dir / "cli").string(), page};
        if (c.option) arguments.insert(arguments.begin(), {"--encoding", c.option});
        std::ostringstream errors;
        RunConvert(arguments, errors);
        EXPECT_EQ(text, read(dir / "cli" / "u.TXT"));
    }

    // A new run starts with each page's own encoding again: nothing of the choice was kept.
    windows.reset();
    Open();
    EXPECT_EQ(control<QComboBox>("EncodingBox")->currentText(), QString::fromUtf8("原网页编码"));
}

}  // namespace
}  // namespace tarnivel::testing
