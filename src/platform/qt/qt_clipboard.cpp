#include "platform/qt/qt_clipboard.h"

#include <mutex>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/qt/code_page_936.h"
#include "platform/qt/page_text.h"

namespace tarnivel {

namespace {

// What this process last put on the clipboard, as bytes and as the text others see. The
// clipboard is one per process, so this is too.
struct LastPlaced {
    std::mutex mutex;
    std::string bytes;
    QString text;
};

LastPlaced& lastPlaced() {
    static LastPlaced last;
    return last;
}

}  // namespace

void QtClipboard::setPageText(std::string_view bytes, PageEncoding encoding) {
    QString text = decodePageText(bytes, encoding);
    QGuiApplication::clipboard()->setText(text);
    LastPlaced& last = lastPlaced();
    std::lock_guard lock(last.mutex);
    last.bytes.assign(bytes);
    last.text = std::move(text);
}

std::string QtClipboard::text() const {
    const QString current = QGuiApplication::clipboard()->text();
    LastPlaced& last = lastPlaced();
    {
        std::lock_guard lock(last.mutex);
        if (current == last.text) return last.bytes;
    }
    return encodeCodePage936(current);
}

}  // namespace tarnivel
