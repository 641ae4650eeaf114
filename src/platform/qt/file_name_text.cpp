/*
 * Converts file names between raw bytes and QString. QFile's locale conversion is used for names
 * Qt itself opens, and a UTF-8-then-GBK reading for names that are only shown.
 */
#include "platform/qt/file_name_text.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>

#include "platform/qt/page_text.h"

namespace tarnivel {

QString FileNameText(std::string_view name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

std::string FileNameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString FileNameForDisplay(std::string_view name) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    // Bytes that are not valid UTF-8 are read as code page 936 instead.
    if (!utf8.hasError()) return text;
    return decodePageText(name, PageEncoding::CodePage936);
}

}  // namespace tarnivel
