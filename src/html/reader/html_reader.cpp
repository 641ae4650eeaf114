#include "html/reader/html_reader.h"

#include <iterator>
#include <memory>

#include "html/document/model/section_list.h"
#include "html/reader/builder/html_parser.h"
#include "html/reader/page_encoding_detection.h"
#include "html/reader/page_file.h"
#include "html/reader/page_references.h"
#include "html/reader/scanner/reader_errors.h"
#include "text/text_encoder.h"

namespace tarnivel {
namespace {

enum class Content { Html, Text };

// Lends the parse an encoder of references in the document's encoding, unless the caller gave
// one, and takes it back however the parse ends.
class PageReferencesLent {
public:
    PageReferencesLent(TParseExtras& extras, PageEncoding encoding)
        : extras_(extras), given_(extras.References), references_(encoding) {
        if (!given_) extras_.References = &references_;
    }
    ~PageReferencesLent() { extras_.References = given_; }
    PageReferencesLent(const PageReferencesLent&) = delete;
    PageReferencesLent& operator=(const PageReferencesLent&) = delete;

private:
    TParseExtras& extras_;
    const TReferenceEncoder* given_;
    const TPageReferences references_;
};

void Parse(TSectionList& document, TAnchorNames& names, std::unique_ptr<TInputSource> source, Content content,
           TParseExtras* extras) {
    TParseExtras unused;
    TParseExtras& used = extras ? *extras : unused;
    const PageReferencesLent references(used, document.Encoding);
    THtmlParser parser(document, names, std::move(source), &used);
    if (content == Content::Html) {
        parser.RunHtml();
    } else {
        parser.RunText();
    }
}

bool ReadsAsUnicode(const TParseExtras* extras, PageEncoding encoding) {
    return extras && extras->ReadAsUnicode && encoding != PageEncoding::Utf8;
}

// Sets the document's encoding from the bytes and parses them as the reader takes them.
void ParsePage(TSectionList& document, TAnchorNames& names, std::string bytes, Content content,
               TParseExtras* extras) {
    document.Encoding = PreparePageBytes(bytes);
    if (ReadsAsUnicode(extras, document.Encoding)) {
        bytes = PageBytesAsUtf8(bytes, document.Encoding);
        document.Encoding = PageEncoding::Utf8;
    }
    Parse(document, names, std::make_unique<TBufferSource>(bytes.data(), bytes.size()), content, extras);
}

// The same for bytes the caller keeps alive: they are copied only when a byte-order mark asks
// for them to be rewritten, and converted when they are to be read as Unicode.
void ParsePageBytes(TSectionList& document, TAnchorNames& names, std::string_view bytes, Content content,
                    TParseExtras* extras) {
    const EncodingDetection found = DetectPageEncoding(bytes);
    if (found.mark != ByteOrderMark::None) return ParsePage(document, names, std::string(bytes), content, extras);
    if (ReadsAsUnicode(extras, found.encoding)) {
        const std::string utf8 = PageBytesAsUtf8(bytes, found.encoding);
        document.Encoding = PageEncoding::Utf8;
        return Parse(document, names, std::make_unique<TBufferSource>(utf8.data(), utf8.size()), content, extras);
    }
    document.Encoding = found.encoding;
    Parse(document, names, std::make_unique<TBufferSource>(bytes.data(), bytes.size()), content, extras);
}

// Files keep what was read before a comment left open at their end.
void ParseFile(TSectionList& document, TAnchorNames& names, const std::string& fileName, Content content,
               TParseExtras* extras) {
    const PageBytes bytes = ReadPageFile(fileName);
    try {
        ParsePageBytes(document, names, bytes.view(), content, extras);
    } catch (const EParseError&) {
    }
}

// Lines are parsed as they are and only their encoding is taken from them, unless they begin
// with a byte-order mark: then they are read as the page their lines make, so that the mark is
// dropped (or UTF-16 converted) exactly as for the same page in a buffer.
void ParseLines(TSectionList& document, TAnchorNames& names, const std::vector<std::string>& lines, Content content,
                TParseExtras* extras) {
    std::string joined;
    for (const std::string& line : lines) (joined += line) += '\r';
    const EncodingDetection found = DetectPageEncoding(joined);
    if (found.mark != ByteOrderMark::None || ReadsAsUnicode(extras, found.encoding))
        return ParsePage(document, names, std::move(joined), content, extras);
    document.Encoding = found.encoding;
    Parse(document, names, std::make_unique<TLinesSource>(lines), content, extras);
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
    ParseLines(document, names, lines, Content::Html, extras);
}

void ParseTextStrings(TSectionList& document, TAnchorNames& names, const std::vector<std::string>& lines,
                      TParseExtras* extras) {
    ParseLines(document, names, lines, Content::Text, extras);
}

void ParseHtmlBuffer(TSectionList& document, TAnchorNames& names, const char* start, std::size_t length,
                     TParseExtras* extras) {
    ParsePageBytes(document, names, start ? std::string_view(start, length) : std::string_view(), Content::Html,
                   extras);
}

void ParseHtmlStream(TSectionList& document, TAnchorNames& names, std::istream& stream, TParseExtras* extras) {
    stream.clear();
    stream.seekg(0, std::ios::beg);
    // A stream that cannot seek is read from where it stands.
    if (stream.fail()) stream.clear();
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    ParsePage(document, names, std::move(bytes), Content::Html, extras);
}

}  // namespace tarnivel
