// Feeds arbitrary bytes to every HTML source and to the tag reader, and lays out what was
// built: nothing may crash, hang, leak or read outside the input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/extraction/selection_text.h"
#include "html/document/model/section_list.h"
#include "html/document/tables/table.h"
#include "html/document/text/text_section.h"
#include "html/reader/html_reader.h"
#include "html/reader/scanner/reader_errors.h"
#include "html/reader/scanner/scanner.h"

#ifdef TARNIVEL_FUZZ_LAYOUT
#include "html/document/extraction/readable_text.h"
#include "platform/column_canvas.h"
#include "support/fixed_metrics_canvas.h"
#endif

using namespace tarnivel;

namespace {

// What a parse gave: every section (its text, or a mark for a section without text), the
// anchor names, the bytes handed to the script handler, and whether a comment was left open.
struct Outcome {
    std::vector<std::string> pieces;
    std::vector<std::string> anchors;
    std::size_t scriptBytes = 0;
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

bool Holds(const TCell& flow, const TSection* wanted);

// Whether `wanted` is this section or stands in one of the flows it contains.
bool HoldsWithin(const TSectionBase& section, const TSection* wanted) {
    if (&section == wanted) return true;
    const auto* table = dynamic_cast<const ThtmlTable*>(&section);
    if (!table) return false;
    if (Holds(table->Caption->Cell, wanted)) return true;
    for (const auto& row : table->Rows)
        for (const auto& cell : row->Cells)
            if (cell && Holds(cell->Cell, wanted)) return true;
    return false;
}

bool Holds(const TCell& flow, const TSection* wanted) {
    for (const auto& section : flow.Sections)
        if (HoldsWithin(*section, wanted)) return true;
    return false;
}

template <typename Parse>
Outcome Run(Parse parse) {
    TSectionList document;
    TAnchorNames names;
    TParseExtras extras;
    // Scripts go through the handler too, so that their reading is exercised.
    Outcome outcome;
    extras.OnScript = [&](std::string_view language, std::string_view script) {
        outcome.scriptBytes += language.size() + script.size();
    };
    outcome.openComment = Guarded([&] { parse(document, names, extras); });
#ifdef TARNIVEL_FUZZ_LAYOUT
    {
        // Whatever was built lays out and copies out: deep nesting must not exhaust the stack,
        // and a table the layout refuses must leave its anchors valid.
        testing::FixedMetricsCanvas canvas;
        int maxWidth = 0;
        int counter = 0;
        document.LayOut(canvas, 0, 21, maxWidth, counter);
        document.View().SelFrom = 0;
        document.View().SelTo = document.TextLength();
        (void)SelectedText(document);
        // The text to read, laid out for the character grid at its own width and at a narrow
        // one where little fits a line: wide-text breaks, columns and narrowed tables.
        ColumnCanvas grid;
        document.GridColumnWidth = ColumnCanvas::ColumnWidth;
        for (const int columns : {ReadableColumns, 7}) {
            maxWidth = 0;
            counter = 0;
            document.LayOut(grid, 0, columns * ColumnCanvas::ColumnWidth, maxWidth, counter);
            (void)ReadableText(document);
        }
    }
#endif
    for (const auto& section : document.Sections) {
        const auto* text = dynamic_cast<const TSection*>(section.get());
        outcome.pieces.push_back(text ? text->TextBytes : std::string("\x01"));
    }
    for (const TAnchorName& anchor : names) {
        // Every anchor must point at a section the document holds: in its flows, table cells
        // included, or among the sections it keeps aside.
        bool found = Holds(document, anchor.Section);
        for (const auto& dropped : document.DroppedSections) found = found || HoldsWithin(*dropped, anchor.Section);
        if (!found) __builtin_trap();
        outcome.anchors.push_back(anchor.Name);
    }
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
    const Outcome fromBuffer = Run([&](TSectionList& document, TAnchorNames& names, TParseExtras& extras) {
        ParseHtmlBuffer(document, names, data, size, &extras);
    });
    const Outcome fromStream = Run([&](TSectionList& document, TAnchorNames& names, TParseExtras& extras) {
        std::istringstream stream(text);
        ParseHtmlStream(document, names, stream, &extras);
    });
    if (!(fromBuffer == fromStream)) __builtin_trap();

    const std::vector<std::string> lines = SplitLines(text);
    std::string joined;
    for (const std::string& line : lines) joined += line + '\r';
    const Outcome fromLines = Run([&](TSectionList& document, TAnchorNames& names, TParseExtras& extras) {
        ParseHtmlStrings(document, names, lines, &extras);
    });
    const Outcome fromJoined = Run([&](TSectionList& document, TAnchorNames& names, TParseExtras& extras) {
        ParseHtmlBuffer(document, names, joined.data(), joined.size(), &extras);
    });
    if (!(fromLines == fromJoined)) __builtin_trap();
    Run([&](TSectionList& document, TAnchorNames& names, TParseExtras& extras) {
        ParseTextStrings(document, names, lines, &extras);
    });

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
