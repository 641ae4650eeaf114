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

// What a parse gave: the collected text and whether a comment was left open.
struct Outcome {
    std::vector<std::string> pieces;
    bool openComment = false;
    bool operator==(const Outcome&) const = default;
};

template <typename Parse>
bool Guarded(Parse parse) {
    try {
        parse();
        return false;
    } catch (const EParseError&) {
        return true;
    }
}

template <typename Parse>
Outcome Run(Parse parse) {
    TTextSink sink;
    TAnchorNames names;
    Outcome outcome;
    outcome.openComment = Guarded([&] { parse(sink, names); });
    outcome.pieces = std::move(sink.Pieces);
    return outcome;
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

    // The buffer and the stream see the same bytes; the lines see each line and a CR, which a
    // buffer can be given too. Any difference is a fault of one source.
    const Outcome fromBuffer = Run([&](TTextSink& sink, TAnchorNames& names) { ParseHtmlBuffer(sink, names, data, size); });
    const Outcome fromStream = Run([&](TTextSink& sink, TAnchorNames& names) {
        std::istringstream stream(text);
        ParseHtmlStream(sink, names, stream);
    });
    if (!(fromBuffer == fromStream)) __builtin_trap();

    const std::vector<std::string> lines = SplitLines(text);
    std::string joined;
    for (const std::string& line : lines) joined += line + '\r';
    const Outcome fromLines = Run([&](TTextSink& sink, TAnchorNames& names) { ParseHtmlStrings(sink, names, lines); });
    const Outcome fromJoined =
        Run([&](TTextSink& sink, TAnchorNames& names) { ParseHtmlBuffer(sink, names, joined.data(), joined.size()); });
    if (!(fromLines == fromJoined)) __builtin_trap();
    Run([&](TTextSink& sink, TAnchorNames& names) { ParseTextStrings(sink, names, lines); });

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
