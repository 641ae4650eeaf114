/*
 * Decodes document bytes through the page-text decoder, and doubles each '&' in menu captions so
 * "A&B" shows as written.
 */
#include "browser/window/browser_text.h"


#include "platform/qt/code_page_936.h"
#include "platform/qt/page_text.h"

namespace tarnivel {

QString DocumentText(std::string_view bytes, PageEncoding encoding) { return decodePageText(bytes, encoding); }

QString MenuCaption(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace tarnivel
