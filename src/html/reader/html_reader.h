#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "html/reader/text_sink.h"

namespace tarnivel {

// The reader's entry points. Each parses one source from its start into the document and
// the anchor-name list. A comment left open at the end of input raises EParseError; the two
// file entries swallow it and keep what was read. File entries raise EInOutError when the
// file cannot be opened or read.
void ParseHtmlFile(TTextSink& document, TAnchorNames& names, const std::string& fileName);
void ParseTextFile(TTextSink& document, TAnchorNames& names, const std::string& fileName);
void ParseHtmlStrings(TTextSink& document, TAnchorNames& names, const std::vector<std::string>& lines);
void ParseTextStrings(TTextSink& document, TAnchorNames& names, const std::vector<std::string>& lines);
void ParseHtmlBuffer(TTextSink& document, TAnchorNames& names, const char* start, std::size_t length);
void ParseHtmlStream(TTextSink& document, TAnchorNames& names, std::istream& stream);

}  // namespace tarnivel
