/*
 * Builds a history item's caption from the file name and, when the page has a title, the decoded
 * title after "--".
 */
#include "browser/window/history_caption.h"

#include "browser/window/browser_text.h"

namespace tarnivel {

QString HistoryCaption(const std::string& file, const std::string& title, PageEncoding encoding) {
    QString caption = FileNameText(file).left(MaxHistoryCaption);
    // The caption is cut again after joining, so an 80-character file name leaves no room for the
    // title.
    if (!title.empty()) caption = (caption + QStringLiteral("--") + DocumentText(title, encoding)).left(MaxHistoryCaption);
    return caption;
}

}  // namespace tarnivel
