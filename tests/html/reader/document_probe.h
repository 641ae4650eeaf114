#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "html/document/extraction/selection_text.h"
#include "html/document/model/block_sections.h"
#include "html/document/model/horz_line.h"
#include "html/document/model/section_list.h"
#include "html/document/text/preformatted.h"
#include "html/reader/html_reader.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {

// The document's sections as a short text: "P" paragraph space, "H" heading space, "R" rule,
// "G" page break, "T:bytes" text section, "F:bytes" preformatted line, joined by '|'. Text
// sections left empty take no line and no position, so they are left out.
inline std::string Describe(const TCell& flow) {
    std::string result;
    for (const auto& section : flow.Sections) {
        std::string item;
        if (const auto* pre = dynamic_cast<const TPreFormated*>(section.get())) {
            item = "F:" + pre->TextBytes;
        } else if (const auto* text = dynamic_cast<const TSection*>(section.get())) {
            if (text->TextBytes.empty()) continue;
            item = "T:" + text->TextBytes;
        } else if (dynamic_cast<const TParagraphSpace*>(section.get())) {
            item = "P";
        } else if (dynamic_cast<const THeadingSpace*>(section.get())) {
            item = "H";
        } else if (dynamic_cast<const THorzLine*>(section.get())) {
            item = "R";
        } else if (dynamic_cast<const TPage*>(section.get())) {
            item = "G";
        } else {
            item = "?";
        }
        if (!result.empty()) result += '|';
        result += item;
    }
    return result;
}

// The text sections that hold bytes, in order.
inline std::vector<std::string> SectionTexts(const TCell& flow) {
    std::vector<std::string> texts;
    for (const auto& section : flow.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()); text && !text->TextBytes.empty())
            texts.push_back(text->TextBytes);
    return texts;
}

// A document parsed from a buffer, with its anchors and what the page said about itself.
struct ParsedPage {
    TSectionList document;
    TAnchorNames names;
    TParseExtras extras;

    explicit ParsedPage(std::string_view html, TScriptHandler onScript = nullptr) {
        extras.OnScript = std::move(onScript);
        ParseHtmlBuffer(document, names, html.data(), html.size(), &extras);
    }

    // The run in force at the first byte of `marker` in any text section; fails the test if absent.
    const TFontObj* RunAt(std::string_view marker) const {
        for (const auto& section : document.Sections) {
            const auto* text = dynamic_cast<const TSection*>(section.get());
            if (!text) continue;
            const std::size_t at = text->TextBytes.find(marker);
            if (at != std::string::npos) return text->FontRuns.RunAtIndex(static_cast<int>(at));
        }
        return nullptr;
    }
};

// Select-all and extraction after layout at `width` on the fixed-metrics canvas.
inline std::string ConvertedText(TSectionList& document, int width) {
    FixedMetricsCanvas canvas;
    int maxWidth = 0;
    int counter = 0;
    document.LayOut(canvas, 0, width, maxWidth, counter);
    document.View().SelFrom = 0;
    document.View().SelTo = document.TextLength();
    return SelectedText(document);
}

}  // namespace tarnivel::testing
