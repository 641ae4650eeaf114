#include "html/reader/html_parser.h"

namespace tarnivel {

THtmlParser::THtmlParser(TTextSink& document, TAnchorNames& names, std::unique_ptr<TInputSource> source)
    : scanner_(std::move(source)), document_(document), anchorNames_(names) {
    scanner_.PreMode = false;
    scanner_.ScriptMode = false;
    StartSection(false);
}

template <typename Body>
void THtmlParser::Run(Body body) {
    try {
        scanner_.NextChar();
        body();
    } catch (...) {
        CloseSection();
        throw;
    }
    CloseSection();
}

void THtmlParser::RunHtml() {
    Run([this] {
        scanner_.NextSymbol();
        ParseBody();
    });
}

void THtmlParser::RunText() {
    Run([this] { ParseTextMode(); });
}

// Until the document builder lands: text runs and references are collected, tags skipped.
void THtmlParser::ParseBody() {
    while (scanner_.CurSymbol != hsEndOfInput) {
        if (scanner_.CurSymbol == hsText) {
            if (!currentSection_) StartSection(false);
            AppendText(scanner_.TokenText.View());
        }
        scanner_.NextSymbol();
    }
}

// A text file: every line is one preformatted section, bytes kept as they stand; only the
// line end and the end of input are special.
void THtmlParser::ParseTextMode() {
    CloseSection();
    StartSection(true);
    scanner_.PreMode = true;
    while (!scanner_.AtEnd()) {
        if (scanner_.CurChar == '\r') {
            CloseSection();
            StartSection(true);
        } else {
            currentSection_->Text.push_back(static_cast<char>(scanner_.CurChar));
        }
        scanner_.NextChar();
    }
    CloseSection();
    scanner_.PreMode = false;
    scanner_.NextSymbol();
}

void THtmlParser::StartSection(bool preformatted) {
    currentSection_ = TOpenSection{std::string(), preformatted};
}

void THtmlParser::CloseSection() {
    if (!currentSection_) return;
    TOpenSection section = std::move(*currentSection_);
    currentSection_.reset();
    // An empty preformatted line still makes a line; an empty text section makes none.
    if (section.Preformatted && section.Text.empty()) section.Text = " ";
    if (!section.Text.empty()) document_.Pieces.push_back(std::move(section.Text));
}

// White space already collapsed by the scanner does not double up across tokens.
void THtmlParser::AppendText(std::string_view text) {
    std::string& buffer = currentSection_->Text;
    if (!text.empty() && text.front() == ' ' && (buffer.empty() || buffer.back() == ' ')) text.remove_prefix(1);
    buffer.append(text);
}

}  // namespace tarnivel
