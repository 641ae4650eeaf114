/*
 * Helpers for scanner tests: build a scanner over a string, collect its tokens, and print tokens
 * readably when a comparison fails.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "html/reader/scanner/scanner.h"

namespace tarnivel::testing {

struct Token {
    THtmlSymbol symbol;
    std::string text;
    bool operator==(const Token&) const = default;
};

inline void PrintTo(const Token& t, std::ostream* os) {
    *os << "{" << static_cast<int>(t.symbol) << ", \"";
    // Bytes below 0x20 and from 0x7F up print as \xHH, so control and high bytes show in failure
    // output.
    for (unsigned char c : t.text) {
        if (c < 0x20 || c >= 0x7F) {
            static const char* hex = "0123456789ABCDEF";
            *os << "\\x" << hex[c >> 4] << hex[c & 15];
        } else {
            *os << c;
        }
    }
    *os << "\"}";
}

inline Token T(std::string text) { return {hsText, std::move(text)}; }
inline Token S(THtmlSymbol symbol) { return {symbol, ""}; }

// Primes the scanner with NextChar before returning, so callers go straight to NextSymbol.
inline std::unique_ptr<TScanner> ScannerOver(std::string_view input) {
    auto scanner = std::make_unique<TScanner>(std::make_unique<TBufferSource>(input.data(), input.size()));
    scanner->NextChar();
    return scanner;
}

// Every token of the input up to the end-of-input symbol, which is left out.
inline std::vector<Token> Tokens(std::string_view input, bool preMode = false) {
    auto scanner = ScannerOver(input);
    scanner->PreMode = preMode;
    std::vector<Token> tokens;
    // The guard caps the loop at 10000 tokens in case end-of-input never comes.
    for (int guard = 0; guard < 10000; ++guard) {
        scanner->NextSymbol();
        if (scanner->CurSymbol == hsEndOfInput) break;
        tokens.push_back({scanner->CurSymbol, scanner->TokenText.Str()});
    }
    return tokens;
}

}  // namespace tarnivel::testing
