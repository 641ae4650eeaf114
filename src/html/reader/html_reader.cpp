#include "html/reader/html_reader.h"

#include "html/reader/html_parser.h"
#include "html/reader/reader_errors.h"

namespace tarnivel {
namespace {

enum class Content { Html, Text };

void Parse(TSectionList& document, TAnchorNames& names, std::unique_ptr<TInputSource> source, Content content,
           TParseExtras* extras) {
    THtmlParser parser(document, names, std::move(source), extras);
    if (content == Content::Html) {
        parser.RunHtml();
    } else {
        parser.RunText();
    }
}

// Files keep what was read before a comment left open at their end.
void ParseFile(TSectionList& document, TAnchorNames& names, const std::string& fileName, Content content,
               TParseExtras* extras) {
    auto source = std::make_unique<TFileSource>(fileName);
    try {
        Parse(document, names, std::move(source), content, extras);
    } catch (const EParseError&) {
    }
}

}  // namespace

void ParseHtmlFile(TSectionList& document, TAnchorNames& names, const std::string& fileName, TParseExtras* extras) {
    ParseFile(document, names, fileName, Content::Html, extras);
}

void ParseTextFile(TSectionList& document, TAnchorNames& names, const std::string& fileName, TParseExtras* extras) {
    ParseFile(document, names, fileName, Content::Text, extras);
}

void ParseHtmlStrings(TSectionList& document, TAnchorNames& names, const std::vector<std::string>& lines,
                      TParseExtras* extras) {
    Parse(document, names, std::make_unique<TLinesSource>(lines), Content::Html, extras);
}

void ParseTextStrings(TSectionList& document, TAnchorNames& names, const std::vector<std::string>& lines,
                      TParseExtras* extras) {
    Parse(document, names, std::make_unique<TLinesSource>(lines), Content::Text, extras);
}

void ParseHtmlBuffer(TSectionList& document, TAnchorNames& names, const char* start, std::size_t length,
                     TParseExtras* extras) {
    Parse(document, names, std::make_unique<TBufferSource>(start, length), Content::Html, extras);
}

void ParseHtmlStream(TSectionList& document, TAnchorNames& names, std::istream& stream, TParseExtras* extras) {
    Parse(document, names, std::make_unique<TStreamSource>(stream), Content::Html, extras);
}

}  // namespace tarnivel
