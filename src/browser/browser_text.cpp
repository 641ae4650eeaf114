/*
 * Converts between the viewer's byte strings and QString. File names go through QFile's local
 * file-name encoding in both directions. Document text goes through decodePageText with the page's
 * encoding. Menu captions get each '&' doubled.
 */
#include "browser/browser_text.h"

#include <QFile>

#include "platform/qt/code_page_936.h"
#include "platform/qt/page_text.h"

namespace tarnivel {

QString FileNameText(const std::string& name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

std::string FileNameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString DocumentText(std::string_view bytes, PageEncoding encoding) { return decodePageText(bytes, encoding); }

QString MenuCaption(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace tarnivel
