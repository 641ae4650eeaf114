#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace tarnivel {

// Tags, end tags, attributes and token kinds share one enumeration, so one "current symbol"
// can name whatever the reader just met. The order is fixed: terminator sets are sets over it.
enum THtmlSymbol : std::uint8_t {
    hsHtml, hsTitle, hsBody, hsHead, hsP, hsPEnd, hsB, hsBEnd, hsI, hsIEnd, hsHtmlEnd, hsTitleEnd,
    hsBodyEnd, hsHeadEnd, hsBr, hsH, hsHEnd, hsEm, hsEmEnd, hsStrong, hsStrongEnd, hsU, hsUEnd,
    hsHr, hsCite, hsVar, hsCiteEnd, hsVarEnd, hsBase, hsTt, hsCode, hsKbd, hsSamp, hsTtEnd,
    hsCodeEnd, hsKbdEnd, hsSampEnd, hsOl, hsOlEnd, hsLi, hsUl, hsUlEnd, hsDir, hsDirEnd, hsMenu,
    hsMenuEnd, hsDl, hsDlEnd, hsDd, hsDt, hsAddress, hsAddressEnd, hsBlockquote, hsBlockquoteEnd,
    hsPre, hsPreEnd, hsImg, hsCenter, hsCenterEnd, hsUnknownAttr, hsA, hsAEnd, hsHref, hsName,
    hsSrc, hsAlt, hsAlign, hsOtherChar, hsUnknownTag, hsText, hsEndOfInput, hsLink, hsBgColor,
    hsBackground, hsTable, hsTableEnd, hsTd, hsTdEnd, hsTr, hsTh, hsThEnd, hsColSpan, hsRowSpan,
    hsBorder, hsCellPadding, hsCellSpacing, hsVAlign, hsWidth, hsCaption, hsCaptionEnd, hsStart,
    hsButton, hsInput, hsValue, hsType, hsCheckbox, hsRadio, hsForm, hsFormEnd, hsMethod,
    hsAction, hsChecked, hsSize, hsMaxLength, hsTextArea, hsTextAreaEnd, hsCols, hsRows,
    hsSelect, hsSelectEnd, hsOption, hsOptionEnd, hsSelected, hsMultiple, hsFont, hsFontEnd,
    hsColor, hsFace, hsBaseFont, hsTransp, hsSub, hsSubEnd, hsSup, hsSupEnd, hsClear, hsIsMap,
    hsBig, hsBigEnd, hsSmall, hsSmallEnd, hsBorderColor, hsMap, hsMapEnd, hsArea, hsShape,
    hsCoords, hsNoHref, hsUseMap, hsHeight, hsPlain, hsFrameSet, hsFrameSetEnd, hsFrame,
    hsTarget, hsNoFrames, hsNoFramesEnd, hsNoResize, hsScrolling, hsPage, hsHSpace, hsScript,
    hsScriptEnd, hsLanguage, hsDiv, hsDivEnd, hsS, hsSEnd, hsStrike, hsStrikeEnd, hsFrameBorder,
    hsLineEnd,
};

constexpr std::size_t HtmlSymbolCount = static_cast<std::size_t>(hsLineEnd) + 1;

// A set of symbols, as the builder uses to say which symbols end a construct. Built at compile
// time where the set is fixed, so that testing a symbol is one bit test.
class TSymbolSet {
public:
    constexpr TSymbolSet() = default;
    constexpr TSymbolSet(std::initializer_list<THtmlSymbol> symbols) {
        for (THtmlSymbol s : symbols) Set(s);
    }
    constexpr bool Contains(THtmlSymbol s) const { return (words_[s / WordBits] >> (s % WordBits) & 1u) != 0; }
    constexpr TSymbolSet With(std::initializer_list<THtmlSymbol> symbols) const {
        TSymbolSet result = *this;
        for (THtmlSymbol s : symbols) result.Set(s);
        return result;
    }

private:
    static constexpr std::size_t WordBits = 64;
    constexpr void Set(THtmlSymbol s) { words_[s / WordBits] |= std::uint64_t{1} << (s % WordBits); }

    std::array<std::uint64_t, (HtmlSymbolCount + WordBits - 1) / WordBits> words_{};
};

}  // namespace tarnivel
