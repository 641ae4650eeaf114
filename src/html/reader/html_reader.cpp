#include "html/reader/html_reader.h"

#include "html/reader/html_parser.h"
#include "html/reader/reader_errors.h"

namespace tarnivel {
namespace {

enum class Content { Html, Text };

void Parse(TTextSink& document, TAnchorNames& names, std::unique_ptr<TInputSource> source, Content content) {
    THtmlParser parser(document, names, std::move(source));
    if (content == Content::Html) {
        parser.RunHtml();
    } else {
        parser.RunText();
    }
}

// Files keep what was read before a comment left open at their end.
void ParseFile(TTextSink& document, TAnchorNames& names, const std::string& fileName, Content content) {
    auto source = std::make_unique<TFileSource>(fileName);
    try {
        Parse(document, names, std::move(source), content);
    } catch (const EParseError&) {
    }
}

}  // namespace

void ParseHtmlFile(TTextSink& document, TAnchorNames& names, const std::string& fileName) {
    ParseFile(document, names, fileName, Content::Html);
}

void ParseTextFile(TTextSink& document, TAnchorNames& names, const std::string& fileName) {
    ParseFile(document, names, fileName, Content::Text);
}

void ParseHtmlStrings(TTextSink& document, TAnchorNames& names, const std::vector<std::string>& lines) {
    Parse(document, names, std::make_unique<TLinesSource>(lines), Content::Html);
}

void ParseTextStrings(TTextSink& document, TAnchorNames& names, const std::vector<std::string>& lines) {
    Parse(document, names, std::make_unique<TLinesSource>(lines), Content::Text);
}

void ParseHtmlBuffer(TTextSink& document, TAnchorNames& names, const char* start, std::size_t length) {
    Parse(document, names, std::make_unique<TBufferSource>(start, length), Content::Html);
}

void ParseHtmlStream(TTextSink& document, TAnchorNames& names, std::istream& stream) {
    Parse(document, names, std::make_unique<TStreamSource>(stream), Content::Html);
}

}  // namespace tarnivel
