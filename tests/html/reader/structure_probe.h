#pragma once

#include <string>

#include "document_probe.h"
#include "html/document/model/list_item.h"
#include "html/document/tables/table.h"

namespace tarnivel::testing {

// The sections of a flow with their kinds and levels, joined by '|': "T<level>:bytes" a text
// section, "U<level>:" a bullet item ("u" when plain), "D<level>:" a definition item,
// "O<type><number>@<level>:" an ordered item, "[...]" a table whose rows are separated by '/',
// each cell "(flow)", the caption "{flow}" first when it has content; other sections as
// Describe gives them. Empty plain text sections are left out: they make no line.
inline std::string Shape(const TCell& flow) {
    std::string result;
    for (const auto& section : flow.Sections) {
        std::string item;
        const TSectionBase* base = section.get();
        if (const auto* ordered = dynamic_cast<const TOListItem*>(base)) {
            item = std::string("O") + ordered->ListStyle + std::to_string(ordered->ItemNumber) + "@" +
                   std::to_string(ordered->NestLevel) + ":" + ordered->TextBytes;
        } else if (const auto* definition = dynamic_cast<const TDListItem*>(base)) {
            item = "D" + std::to_string(definition->NestLevel) + ":" + definition->TextBytes;
        } else if (const auto* bullet = dynamic_cast<const TUListItem*>(base)) {
            item = (bullet->Plain ? "u" : "U") + std::to_string(bullet->NestLevel) + ":" + bullet->TextBytes;
        } else if (const auto* table = dynamic_cast<const ThtmlTable*>(base)) {
            item = "[";
            if (table->Caption->HasContent()) item += "{" + Shape(table->Caption->Cell) + "}";
            for (std::size_t r = 0; r < table->Rows.size(); ++r) {
                if (r > 0) item += "/";
                for (const auto& cell : table->Rows[r]->Cells) item += "(" + Shape(cell->Cell) + ")";
            }
            item += "]";
        } else if (const auto* text = dynamic_cast<const TSection*>(base);
                   text && !dynamic_cast<const TPreFormated*>(base)) {
            if (text->TextBytes.empty()) continue;
            item = "T" + std::to_string(text->NestLevel) + ":" + text->TextBytes;
        } else {
            item = "?";
            if (dynamic_cast<const TParagraphSpace*>(base)) item = "P";
            if (dynamic_cast<const THorzLine*>(base)) item = "R";
            if (const auto* pre = dynamic_cast<const TPreFormated*>(base)) item = "F:" + pre->TextBytes;
        }
        if (!result.empty()) result += '|';
        result += item;
    }
    return result;
}

}  // namespace tarnivel::testing
