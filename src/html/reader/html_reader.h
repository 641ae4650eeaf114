#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "html/reader/builder/anchor_names.h"

namespace tarnivel {

class TSectionList;
class ImageSource;
class TReferenceEncoder;

// Called with a SCRIPT's LANGUAGE (empty without one) and its content, line ends as CR LF.
using TScriptHandler = std::function<void(std::string_view language, std::string_view script)>;

// What a parse is given besides its source, and what it reports besides the sections.
struct TParseExtras {
    // In: the page's scripts go here; without a handler their content is skipped.
    TScriptHandler OnScript;
    // In: where the page's images get their pictures; without one every image shows the
    // error glyph. It must outlive the document.
    ImageSource* Images = nullptr;
    // In: how character references are written in the page's encoding; without one, characters
    // up to U+00FF are their Latin-1 byte and every other reference stays as written. It must
    // outlive the parse.
    const TReferenceEncoder* References = nullptr;
    // In: read the page as UTF-8 whatever its encoding, its bytes converted first, so that every
    // reference can become its character (the document's encoding is then UTF-8).
    bool ReadAsUnicode = false;
    // Out: set when the parse ends, also when it ends with an error.
    std::string PageTitle;
    std::string BaseLocation;
    std::string BaseFrameTarget;
    // Out: some reference named a character the page's encoding cannot hold and stayed as written.
    bool KeptReferences = false;
};

// The reader's entry points. Each parses one source from its start, appending the sections to
// the document and the A NAME anchors to `names`. A comment left open at the end of input
// raises EParseError; the two file entries swallow it and keep what was read. File entries
// raise EInOutError when the file cannot be opened or read. Whatever happens, the section
// being filled reaches the document.
void ParseHtmlFile(TSectionList& document, TAnchorNames& names, const std::string& fileName,
                   TParseExtras* extras = nullptr);
void ParseTextFile(TSectionList& document, TAnchorNames& names, const std::string& fileName,
                   TParseExtras* extras = nullptr);
void ParseHtmlStrings(TSectionList& document, TAnchorNames& names, const std::vector<std::string>& lines,
                      TParseExtras* extras = nullptr);
void ParseTextStrings(TSectionList& document, TAnchorNames& names, const std::vector<std::string>& lines,
                      TParseExtras* extras = nullptr);
void ParseHtmlBuffer(TSectionList& document, TAnchorNames& names, const char* start, std::size_t length,
                     TParseExtras* extras = nullptr);
void ParseHtmlStream(TSectionList& document, TAnchorNames& names, std::istream& stream, TParseExtras* extras = nullptr);

}  // namespace tarnivel
