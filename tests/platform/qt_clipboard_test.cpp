#include "platform/qt/qt_clipboard.h"

#include <string>

#include <QClipboard>
#include <QGuiApplication>

#include "qt_test.h"

namespace tarnivel::testing {
namespace {

class QtClipboardTest : public QtTest {
protected:
    QtClipboard clipboard;
};

TEST_F(QtClipboardTest, DocumentBytesRoundTrip) {
    const std::string cases[] = {
        "plain text\r\nsecond line\r\n",
        "\xCB\xCE\xCC\xE5 \xD6\xD0\xCE\xC4\r\n",  // 宋体 中文
        "caf\xE9 \x80 \x93quoted\x94",            // Windows-1252 bytes between spaces
        "\xA2\xA0\xFE\xFE\x81",                   // pairs GBK leaves undefined, a lone lead byte
        "",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        clipboard.setText(bytes);
        EXPECT_EQ(clipboard.text(), bytes);
    }
}

TEST_F(QtClipboardTest, OtherProgramsSeeAndGiveUnicode) {
    clipboard.setText("\xCB\xCE\xCC\xE5 caf\xE9 \x80");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("宋体 café €"));

    // Text another program placed comes back in code page 936.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("中文 x € é Ω 😀"));
    EXPECT_EQ(clipboard.text(), "\xD6\xD0\xCE\xC4 x \x80 \xA8\xA6 \xA6\xB8 ?");
}

}  // namespace
}  // namespace tarnivel::testing
