// The tags that describe the page rather than fill it: TITLE, BASE and SCRIPT.
#include "html/reader/builder/html_parser.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

constexpr unsigned char CR = 0x0D;
constexpr std::size_t ScriptTextRun = 100;
constexpr std::size_t ScriptTagLetters = 7;
constexpr std::size_t ScriptBufferStart = 32500;

constexpr bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsScriptEnd(std::string_view text) {
    constexpr std::string_view end = "</script>";
    if (text.size() != end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (LowerAscii(text[i]) != end[i]) return false;
    return true;
}

}  // namespace

// Script content is read in tokens of its own: only "</SCRIPT>" written without spaces ends it.
void THtmlParser::NextScriptToken() {
    scanner_.TokenText.Clear();
    const unsigned char c = scanner_.CurChar;
    if (c == EndOfInputByte) {
        scanner_.CurSymbol = hsEndOfInput;
    } else if (c == CR) {
        scanner_.CurSymbol = hsLineEnd;
        scanner_.NextChar();
    } else if (c == '<') {
        scanner_.TokenText.Append('<');
        scanner_.NextChar();
        for (std::size_t n = 0; n < ScriptTagLetters && (scanner_.CurChar == '/' || IsLetter(scanner_.CurChar)); ++n) {
            scanner_.TokenText.Append(static_cast<char>(scanner_.CurChar));
            scanner_.NextChar();
        }
        if (scanner_.CurChar == '>') {
            scanner_.TokenText.Append('>');
            scanner_.NextChar();
        }
        scanner_.CurSymbol = IsScriptEnd(scanner_.TokenText.View()) ? hsScriptEnd : hsUnknownTag;
    } else {
        while (scanner_.TokenText.Size() < ScriptTextRun && scanner_.CurChar != CR && scanner_.CurChar != '<' &&
               !scanner_.AtEnd()) {
            scanner_.TokenText.Append(static_cast<char>(scanner_.CurChar));
            scanner_.NextChar();
        }
        scanner_.CurSymbol = hsText;
    }
}

// Leaves on hsScriptEnd or the end of input; the caller reads on. Script content never reaches
// the document's text.
void THtmlParser::ParseScript() {
    const TScriptHandler* handler = extras_ && extras_->OnScript ? &extras_->OnScript : nullptr;
    if (!handler) {
        do NextScriptToken();
        while (scanner_.CurSymbol != hsScriptEnd && scanner_.CurSymbol != hsEndOfInput);
        return;
    }
    const TAttribute* language = FindAttribute(scanner_.Attributes, hsLanguage);
    const std::string languageText = language ? language->Text : std::string();
    scanner_.ScriptMode = true;
    struct ScriptModeOff {
        TScanner& scanner;
        ~ScriptModeOff() { scanner.ScriptMode = false; }
    } scriptModeOff{scanner_};
    std::string script;
    script.reserve(ScriptBufferStart);
    for (NextScriptToken(); scanner_.CurSymbol != hsScriptEnd && scanner_.CurSymbol != hsEndOfInput;
         NextScriptToken()) {
        if (scanner_.CurSymbol == hsLineEnd) {
            script.append("\r\n");
        } else {
            script.append(scanner_.TokenText.View());
        }
    }
    scanner_.ScriptMode = false;
    (*handler)(languageText, script);
}

// The title keeps what the text tokens give: white space collapsed, references decoded. It ends
// at the first symbol that is not text, usually </TITLE>, which the caller then skips.
void THtmlParser::ParseTitle() {
    title_.clear();
    scanner_.NextSymbol();
    while (scanner_.CurSymbol == hsText) {
        title_.append(scanner_.TokenText.View());
        scanner_.NextSymbol();
    }
}

void THtmlParser::ParseBase() {
    for (const TAttribute& attribute : scanner_.Attributes) {
        if (attribute.Symbol == hsHref) baseLocation_ = attribute.Text;
        if (attribute.Symbol == hsTarget) baseTarget_ = attribute.Text;
    }
    scanner_.NextSymbol();
}

}  // namespace tarnivel
