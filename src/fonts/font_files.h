#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fonts/writing_system.h"

struct FT_LibraryRec_;
typedef struct _FcCharSet FcCharSet;

namespace tarnivel::fonts {

class FaceFile;
class SizedFace;

// A font file face as fontconfig matched it for a request.
struct FaceChoice {
    std::string family;
    std::string file;
    int index = 0;
    bool embolden = false;  // bold asked of a face that is not: drawn thicker, and wider
    // The characters fontconfig found in the face: a fallback face is opened only when it may
    // hold the character looked for.
    std::shared_ptr<const FcCharSet> characters;
    bool mayHold(char32_t c) const;
};

// The installed fonts, found through fontconfig and read through FreeType: one for the process,
// as fontconfig's configuration and the font files are the machine's. Every call may come from
// any thread.
class FontFiles {
public:
    static FontFiles& instance();

    // The face fontconfig gives `family` (a name or an alias) in the style asked for.
    FaceChoice match(std::string_view family, bool bold, bool italic);
    // Families to look in for characters `family` lacks, in fontconfig's order for it, its slant
    // and the language (none when empty), `family` itself left out.
    std::vector<std::string> fallbackFamilies(std::string_view family, bool italic, std::string_view language);
    // Whether some font of the family may hold the character; any thread, no lock.
    bool familyMayHold(const std::string& family, char32_t c) const;
    // Whether the family declares the writing system (see writing_system.h).
    bool familySupports(std::string_view family, WritingSystem system);
    // Whether any installed family declares it.
    bool anyFamilySupports(WritingSystem system);
    // The face at a pixel size, opened once and shared.
    std::shared_ptr<SizedFace> sizedFace(const FaceChoice& choice, int pixelSize);

    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;
    ~FontFiles();

private:
    FontFiles();
    struct FamilySupport;
    FamilySupport& supportOf(const std::string& family);  // with mutex_ held
    FaceChoice matchNow(std::string_view family, bool bold, bool italic);  // with mutex_ held
    std::vector<std::string> sortedFamilies(std::string_view family, bool italic, std::string_view language);  // ditto

    std::mutex mutex_;
    std::shared_ptr<FT_LibraryRec_> library_;
    std::unordered_map<std::string, std::shared_ptr<FaceFile>> files_;
    std::unordered_map<std::string, std::shared_ptr<SizedFace>> faces_;
    std::unordered_map<std::string, std::unique_ptr<FamilySupport>> families_;
    std::unordered_map<std::string, FaceChoice> matches_;
    std::unordered_map<std::string, std::vector<std::string>> fallbacks_;
    std::vector<int> anySupport_;
    // The characters of each family's fonts, as fontconfig's configuration holds them.
    std::unordered_map<std::string, std::vector<const FcCharSet*>> familyCharacters_;  // per writing system: -1 not yet known, else 0 or 1
};

}  // namespace tarnivel::fonts
