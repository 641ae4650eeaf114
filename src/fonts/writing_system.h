#pragma once

#include <cstdint>
#include <string_view>

namespace tarnivel::fonts {

// The writing systems of characters, as the windows' text layer chooses fonts for them: fallback
// fonts are sorted for the writing system's language, and the scripts that need contextual
// shaping are drawn only with fonts that declare both the language and the script's OpenType
// layout. A character of such a script that no installed font declares is measured as an empty
// box one em wide.
enum class WritingSystem : std::uint8_t {
    Any,  // every other script: any font that has the glyph
    Greek, Cyrillic, Armenian, Hebrew, Arabic, Syriac, Thaana, Devanagari, Bengali, Gurmukhi,
    Gujarati, Oriya, Tamil, Telugu, Kannada, Malayalam, Sinhala, Thai, Lao, Tibetan, Myanmar,
    Georgian, Khmer, SimplifiedChinese, TraditionalChinese, Japanese, Korean, Ogham, Runic, Nko,
    Count
};

struct WritingSystemNeeds {
    std::string_view language;  // as fontconfig names languages
    // OpenType script tags, one of which the font's layout must carry; empty when none is needed.
    std::string_view openTypeScripts[2];
    // The language fallback fonts are sorted for; ideographs, shared by several languages, have
    // none.
    std::string_view fallbackLanguage = language;
};

constexpr WritingSystemNeeds needsOf(WritingSystem system) {
    switch (system) {
        case WritingSystem::Any: return {"", {}};
        case WritingSystem::Greek: return {"el", {}};
        case WritingSystem::Cyrillic: return {"ru", {}};
        case WritingSystem::Armenian: return {"hy", {}};
        case WritingSystem::Hebrew: return {"he", {}};
        case WritingSystem::Arabic: return {"ar", {}};
        case WritingSystem::Syriac: return {"syr", {"syrc", ""}};
        case WritingSystem::Thaana: return {"div", {"thaa", ""}};
        case WritingSystem::Devanagari: return {"hi", {"deva", "dev2"}};
        case WritingSystem::Bengali: return {"bn", {"beng", "bng2"}};
        case WritingSystem::Gurmukhi: return {"pa", {"guru", "gur2"}};
        case WritingSystem::Gujarati: return {"gu", {"gujr", "gjr2"}};
        case WritingSystem::Oriya: return {"or", {"orya", "ory2"}};
        case WritingSystem::Tamil: return {"ta", {"taml", "tml2"}};
        case WritingSystem::Telugu: return {"te", {"telu", "tel2"}};
        case WritingSystem::Kannada: return {"kn", {"knda", "knd2"}};
        case WritingSystem::Malayalam: return {"ml", {"mlym", "mlm2"}};
        case WritingSystem::Sinhala: return {"si", {"sinh", ""}};
        case WritingSystem::Thai: return {"th", {}};
        case WritingSystem::Lao: return {"lo", {}};
        case WritingSystem::Tibetan: return {"bo", {}};
        case WritingSystem::Myanmar: return {"my", {}};
        case WritingSystem::Georgian: return {"ka", {}};
        case WritingSystem::Khmer: return {"km", {"khmr", ""}};
        case WritingSystem::SimplifiedChinese: return {"zh-cn", {}, ""};
        case WritingSystem::TraditionalChinese: return {"zh-tw", {}};
        case WritingSystem::Japanese: return {"ja", {}};
        case WritingSystem::Korean: return {"ko", {}};
        case WritingSystem::Ogham: return {"sga", {}};
        case WritingSystem::Runic: return {"non", {}};
        case WritingSystem::Nko: return {"man", {"nko ", ""}};
        case WritingSystem::Count: break;
    }
    return {"", {}};
}

}  // namespace tarnivel::fonts
