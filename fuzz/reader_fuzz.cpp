// Feeds arbitrary bytes to every HTML source and to the tag reader: nothing may crash, hang,
// leak or read outside the input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "html/reader/html_reader.h"
#include "html/reader/reader_errors.h"
#include "html/reader/scanner.h"

using namespace tarnivel;

namespace {

template <typename Parse>
void Guarded(Parse parse) {
    try {
        parse();
    } catch (const EParseError&) {
    }
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    lines.push_back(line);
    return lines;
}

void ReadTags(const char* data, std::size_t size, bool scriptMode) {
    TScanner scanner(std::make_unique<TBufferSource>(data, size));
    scanner.ScriptMode = scriptMode;
    Guarded([&] {
        scanner.NextChar();
        for (std::size_t guard = 0; guard <= size + 1; ++guard) {
            if (scanner.AtEnd()) break;
            if (scanner.CurChar == '<') {
                scanner.ReadTag();
            } else {
                scanner.NextChar();
            }
        }
        scanner.NextSymbol();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const char* data = reinterpret_cast<const char*>(bytes);
    const std::string text(data, size);

    {
        TTextSink sink;
        TAnchorNames names;
        Guarded([&] { ParseHtmlBuffer(sink, names, data, size); });
    }
    {
        TTextSink sink;
        TAnchorNames names;
        std::istringstream stream(text);
        Guarded([&] { ParseHtmlStream(sink, names, stream); });
    }
    {
        const std::vector<std::string> lines = SplitLines(text);
        TTextSink html;
        TTextSink plain;
        TAnchorNames names;
        Guarded([&] { ParseHtmlStrings(html, names, lines); });
        Guarded([&] { ParseTextStrings(plain, names, lines); });
    }
    ReadTags(data, size, false);
    ReadTags(data, size, true);
    {
        // Preformatted reading keeps every byte of a text run.
        TScanner scanner(std::make_unique<TBufferSource>(data, size));
        scanner.PreMode = true;
        Guarded([&] {
            scanner.NextChar();
            for (std::size_t guard = 0; guard <= size + 1; ++guard) {
                scanner.NextSymbol();
                if (scanner.CurSymbol == hsEndOfInput) break;
            }
        });
    }
    return 0;
}
