#pragma once

#include <memory>
#include <optional>
#include <string>

#include "html/reader/scanner.h"
#include "html/reader/text_sink.h"

namespace tarnivel {

// One parse: the scanner over its source plus what is being built. Everything lives here
// for the length of the parse and nowhere else.
class THtmlParser {
public:
    THtmlParser(TTextSink& document, TAnchorNames& names, std::unique_ptr<TInputSource> source);

    // Run the whole parse; whatever happens, the section being filled reaches the document.
    void RunHtml();
    void RunText();

private:
    // A section being filled before it joins the document.
    struct TOpenSection {
        std::string Text;
        bool Preformatted = false;
    };

    template <typename Body>
    void Run(Body body);
    void ParseBody();
    void ParseTextMode();

    void StartSection(bool preformatted);
    void CloseSection();
    void AppendText(std::string_view text);

    TScanner scanner_;
    TTextSink& document_;
    [[maybe_unused]] TAnchorNames& anchorNames_;  // filled by the builder from A NAME=
    std::optional<TOpenSection> currentSection_;
};

}  // namespace tarnivel
