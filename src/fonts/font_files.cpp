/*
 * Finds installed fonts through fontconfig and opens them through FreeType for one process-wide
 * instance. Matches, fallback lists, writing-system support and sized faces are each worked out on
 * first request under mutex_ and kept in maps keyed by strings built from the request; once a map
 * holds MaxKept entries it is emptied before the next new entry is added. The per-family character
 * sets are filled only in the constructor, so familyMayHold reads them without the lock. A caller
 * first matches a family to get a FaceChoice, then asks sizedFace for that choice at a pixel size.
 */
#include "fonts/font_files.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "fonts/sized_face.h"

namespace tarnivel::fonts {

namespace {

// A fontconfig pattern owned here.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// A request for a family in a style, with the configuration's substitutions applied. Fallback
// lists are sorted without a weight: the text layer orders them by slant alone.
enum class Weight { Regular, Bold, Any };
// Builds the pattern fontconfig matches or sorts against. The weight is left out for Weight::Any,
// and the language only when it is empty. The configuration's substitutions and defaults are
// applied before the pattern is returned.
Pattern request(std::string_view family, Weight weight, bool italic, std::string_view language = {}) {
    Pattern p(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!language.empty()) {
        const std::string code(language);
        FcPatternAddString(p.get(), FC_LANG, reinterpret_cast<const FcChar8*>(code.c_str()));
    }
    if (weight != Weight::Any)
        FcPatternAddInteger(p.get(), FC_WEIGHT, weight == Weight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    return p;
}

// The string is copied out before the pattern can be destroyed; the result is empty when the
// object is absent.
std::string stringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(p, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

// Returns otherwise when the pattern lacks the object.
int integerOf(FcPattern* p, const char* object, int otherwise) {
    int value = otherwise;
    return FcPatternGetInteger(p, object, 0, &value) == FcResultMatch ? value : otherwise;
}

// Whether a font pattern declares the writing system: its languages cover the system's, and its
// OpenType layout carries the script where shaping needs it.
bool declares(FcPattern* font, WritingSystem system) {
    const WritingSystemNeeds needs = needsOf(system);
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
    const std::string language(needs.language);
    // Only a different language fails this test: a language set that differs in territory alone
    // still counts.
    if (FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) == FcLangDifferentLang)
        return false;
    // An empty first script tag marks a system that needs no shaping, so its language alone
    // decides.
    if (needs.openTypeScripts[0].empty()) return true;
    const std::string capability = stringOf(font, FC_CAPABILITY);
    // Any one listed script found as an "otlayout:" entry in the capability string is enough.
    for (std::string_view tag : needs.openTypeScripts) {
        if (!tag.empty() && capability.find("otlayout:" + std::string(tag)) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// A choice without a character set cannot rule a character out, so it may hold anything.
bool FaceChoice::mayHold(char32_t c) const { return !characters || FcCharSetHasChar(characters.get(), c); }

// How many matches, fallback lists and sized faces are kept before their lists start afresh.
constexpr std::size_t MaxKept = 1024;

// What one family's fonts declare, worked out once per writing system, with the font list the
// answers are read from.
struct FontFiles::FamilySupport {
    std::vector<int> systems;  // per writing system: -1 not yet known, else 0 or 1
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts;
};

// A function-local static, so the first call from any thread constructs it exactly once.
FontFiles& FontFiles::instance() {
    static FontFiles files;
    return files;
}

FontFiles::FontFiles() : anySupport_(static_cast<std::size_t>(WritingSystem::Count), -1) {
    FcInit();
    // Which characters each family's fonts hold, so that a fallback family that holds none of
    // a character is passed over without matching it. Read-only from here on.
    if (FcFontSet* all = FcConfigGetFonts(nullptr, FcSetSystem)) {
        // A font can carry several family names; its character set is listed under each of them.
        // The sets are fontconfig's own and are not copied.
        for (int i = 0; i < all->nfont; ++i) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(all->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch) continue;
            FcChar8* name = nullptr;
            for (int n = 0; FcPatternGetString(all->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
                familyCharacters_[reinterpret_cast<const char*>(name)].push_back(characters);
        }
    }
    FT_Library library = nullptr;
    // library_ stays null when FreeType cannot start; sizedFace then opens nothing and returns
    // null.
    if (FT_Init_FreeType(&library) == 0) library_.reset(library, [](FT_Library l) { FT_Done_FreeType(l); });
}

FontFiles::~FontFiles() = default;

bool FontFiles::familyMayHold(const std::string& family, char32_t c) const {
    const auto found = familyCharacters_.find(family);
    // A family not in the map cannot be ruled out, so it may hold the character.
    if (found == familyCharacters_.end()) return true;
    for (const FcCharSet* characters : found->second)
        if (FcCharSetHasChar(characters, c)) return true;
    return false;
}

FaceChoice FontFiles::match(std::string_view family, bool bold, bool italic) {
    std::lock_guard lock(mutex_);
    // Every size of a font, and every font that falls back on a family, asks the same.
    std::string key(family);
    // The key joins the family and the style flags; for example, "Arial" bold and upright gives
    // "Arial\nb-".
    key += bold ? "\nb" : "\n-";
    key += italic ? 'i' : '-';
    auto found = matches_.find(key);
    if (found == matches_.end()) {
        // Pages can name any number of faces.
        if (matches_.size() >= MaxKept) matches_.clear();
        // The choice is returned by value, so emptying the map never touches a choice a caller
        // holds.
        found = matches_.emplace(std::move(key), matchNow(family, bold, italic)).first;
    }
    return found->second;
}

FaceChoice FontFiles::matchNow(std::string_view family, bool bold, bool italic) {
    Pattern asked = request(family, bold ? Weight::Bold : Weight::Regular, italic);
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, asked.get(), &result));
    FaceChoice choice;
    // No match gives a choice with an empty family and file.
    if (!found) return choice;
    choice.family = stringOf(found.get(), FC_FAMILY);
    choice.file = stringOf(found.get(), FC_FILE);
    choice.index = integerOf(found.get(), FC_INDEX, 0);
    FcCharSet* characters = nullptr;
    // The copy takes its own reference to the set, so the set outlives the matched pattern; the
    // deleter drops that reference.
    if (FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &characters) == FcResultMatch)
        choice.characters = std::shared_ptr<const FcCharSet>(FcCharSetCopy(characters),
                                                             [](const FcCharSet* set) { FcCharSetDestroy(const_cast<FcCharSet*>(set)); });
    // The face's own weight, not the one a synthetic-bold rule may have written over it.
    int weight = FC_WEIGHT_REGULAR;
    // Searches the system fonts for the same file and index. The weight stays regular when none is
    // found.
    if (FcFontSet* all = FcConfigGetFonts(nullptr, FcSetSystem)) {
        for (int i = 0; i < all->nfont; ++i) {
            if (stringOf(all->fonts[i], FC_FILE) == choice.file && integerOf(all->fonts[i], FC_INDEX, 0) == choice.index) {
                weight = integerOf(all->fonts[i], FC_WEIGHT, weight);
                break;
            }
        }
    }
    // A face lighter than demibold that was asked for bold is drawn emboldened; a face that is
    // already bold is not.
    choice.embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
    return choice;
}

std::vector<std::string> FontFiles::fallbackFamilies(std::string_view family, bool italic, std::string_view language) {
    std::lock_guard lock(mutex_);
    std::string key(family);
    // The key holds the family, the slant and the language, for example "Arial\ni\nzh".
    key += italic ? "\ni\n" : "\n-\n";
    key += language;
    auto found = fallbacks_.find(key);
    if (found == fallbacks_.end()) {
        if (fallbacks_.size() >= MaxKept) fallbacks_.clear();
        found = fallbacks_.emplace(std::move(key), sortedFamilies(family, italic, language)).first;
    }
    return found->second;
}

// Sorts every font without trimming, then keeps each family name at its first place. Empty names
// and the name exactly as asked are left out. A name the request was substituted to may still
// appear in the list.
std::vector<std::string> FontFiles::sortedFamilies(std::string_view family, bool italic, std::string_view language) {
    Pattern asked = request(family, Weight::Any, italic, language);
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(nullptr, asked.get(), FcFalse, nullptr, &result));
    std::vector<std::string> families;
    if (!sorted) return families;
    for (int i = 0; i < sorted->nfont; ++i) {
        std::string name = stringOf(sorted->fonts[i], FC_FAMILY);
        if (name.empty() || name == family) continue;
        if (std::find(families.begin(), families.end(), name) == families.end()) families.push_back(std::move(name));
    }
    return families;
}

// Creates a family's entry on first request and lists its fonts with only their languages and
// capabilities. When the listing fails, fonts is null and every answer for the family is no.
FontFiles::FamilySupport& FontFiles::supportOf(const std::string& family) {
    auto& support = families_[family];
    if (!support) {
        support = std::make_unique<FamilySupport>();
        support->systems.assign(static_cast<std::size_t>(WritingSystem::Count), -1);
        Pattern p(FcPatternCreate());
        FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
            FcObjectSetBuild(FC_LANG, FC_CAPABILITY, nullptr), &FcObjectSetDestroy);
        support->fonts.reset(FcFontList(nullptr, p.get(), objects.get()));
    }
    return *support;
}

// Any needs no lookup and no lock. Other systems are answered once per family, and the search
// stops at the first font that declares the system.
bool FontFiles::familySupports(std::string_view family, WritingSystem system) {
    if (system == WritingSystem::Any) return true;
    std::lock_guard lock(mutex_);
    FamilySupport& support = supportOf(std::string(family));
    int& known = support.systems[static_cast<std::size_t>(system)];
    if (known < 0) {
        known = 0;
        for (int i = 0; support.fonts && i < support.fonts->nfont && !known; ++i)
            known = declares(support.fonts->fonts[i], system) ? 1 : 0;
    }
    return known == 1;
}

// The same cached test as familySupports, run over every system font rather than one family's.
bool FontFiles::anyFamilySupports(WritingSystem system) {
    if (system == WritingSystem::Any) return true;
    std::lock_guard lock(mutex_);
    int& known = anySupport_[static_cast<std::size_t>(system)];
    if (known < 0) {
        known = 0;
        FcFontSet* all = FcConfigGetFonts(nullptr, FcSetSystem);
        for (int i = 0; all && i < all->nfont && !known; ++i) known = declares(all->fonts[i], system) ? 1 : 0;
    }
    return known == 1;
}

std::shared_ptr<SizedFace> FontFiles::sizedFace(const FaceChoice& choice, int pixelSize) {
    std::lock_guard lock(mutex_);
    // One FaceFile per file and index is shared by every size; the size key adds the pixel size
    // and "b" when emboldened.
    const std::string fileKey = choice.file + '\n' + std::to_string(choice.index);
    const std::string key = fileKey + '\n' + std::to_string(pixelSize) + (choice.embolden ? "b" : "");
    // Pages can ask for any number of sizes; beyond this many the list starts afresh (fonts keep
    // the faces they hold).
    if (faces_.size() >= MaxKept && !faces_.contains(key)) faces_.clear();
    auto& face = faces_[key];
    if (!face) {
        auto& file = files_[fileKey];
        // A failed open leaves a null entry, so a later request tries the file again.
        if (!file && library_) file = FaceFile::open(library_, choice.file, choice.index);
        if (file) face = SizedFace::open(file, pixelSize, choice.embolden);
    }
    return face;
}

}  // namespace tarnivel::fonts
