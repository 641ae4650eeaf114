/*
 * Keeps the process-wide table of decoded pictures, keyed by normalised name, with a use count and
 * an idle count on each entry. Callers get an entry through TakeImage or insert one through
 * AddCacheEntry, each counting one user, and give the use back through ReleaseImage or
 * ReleaseEntry. AgeCache stands for one document load: it makes every entry one load older and
 * erases those idle past the capacity that have no users. SetCacheCapacity, PurgeUnusedImages and
 * ClearImageCache erase by other rules, and every public method holds mutex_ while it reads or
 * changes entries.
 */
#include "html/images/string_bitmap_list.h"

namespace tarnivel {

void TBitmapItem::SetMask(TransparencyMask mask) {
    // The mask goes into shared storage first, so the masked bitmap is built from the same object
    // that is then stored.
    auto shared = std::make_shared<const TransparencyMask>(std::move(mask));
    // Without a Bitmap no MaskedBitmap is built here.
    if (Bitmap) MaskedBitmap = std::make_shared<const PixelImage>(ApplyMask(*Bitmap, *shared));
    MaskBitmap = std::move(shared);
}

std::string TStringBitmapList::KeyOf(std::string_view name) {
    // Trims every byte of code 32 or below from both ends, then upper-cases the ASCII letters
    // only; for example "  logo.gif\r\n" gives "LOGO.GIF", and a name of blanks alone gives an
    // empty key.
    std::size_t from = 0, to = name.size();
    while (from < to && static_cast<unsigned char>(name[from]) <= ' ') ++from;
    while (to > from && static_cast<unsigned char>(name[to - 1]) <= ' ') --to;
    // Bytes above 127 stay as they are: they may be halves of double-byte characters.
    std::string key(name.substr(from, to - from));
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

std::shared_ptr<TBitmapItem> TStringBitmapList::AddCacheEntry(const std::string& key,
                                                              std::shared_ptr<TBitmapItem> entry) {
    std::lock_guard lock(mutex_);
    // try_emplace leaves the passed entry unused when the key exists, so two threads inserting the
    // same name end up sharing the first entry.
    auto [it, added] = entries_.try_emplace(key, std::move(entry));
    TBitmapItem& item = *it->second;
    // A new entry starts at one user whatever its Users field held before; an existing one gains
    // one more.
    if (added) {
        item.Users = 1;
    } else {
        ++item.Users;
    }
    // Handing an entry out resets its idleness, so later AgeCache calls count from zero again.
    item.IdleLoads = 0;
    return it->second;
}

std::shared_ptr<TBitmapItem> TStringBitmapList::TakeImage(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second->IdleLoads = 0;
    ++it->second->Users;
    return it->second;
}

void TStringBitmapList::ReleaseImage(std::string_view name) {
    // The name goes through KeyOf, so any letter case and surrounding blanks still find the entry;
    // an unknown name changes nothing.
    const std::string key = KeyOf(name);
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it != entries_.end()) --it->second->Users;
}

void TStringBitmapList::ReleaseEntry(TBitmapItem& entry) {
    std::lock_guard lock(mutex_);
    --entry.Users;
}

template <class Predicate>
void TStringBitmapList::EraseIf(Predicate&& predicate) {
    // erase returns the following iterator, so removing during the walk keeps the loop valid;
    // callers must already hold mutex_.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (predicate(*it->second))
            it = entries_.erase(it);
        else
            ++it;
    }
}

void TStringBitmapList::SetCacheCapacity(int capacity) {
    std::lock_guard lock(mutex_);
    // With a new capacity of 2, an unused entry at IdleLoads 3 goes now, while one at 2 stays
    // until aging takes it past 2.
    EraseIf([capacity](const TBitmapItem& e) { return e.IdleLoads > capacity && e.Users <= 0; });
    capacity_ = capacity;
}

int TStringBitmapList::CacheCapacity() const {
    std::lock_guard lock(mutex_);
    return capacity_;
}

void TStringBitmapList::AgeCache() {
    std::lock_guard lock(mutex_);
    EraseIf([this](TBitmapItem& e) {
        // The count rises for every entry, used or not, before the test; with capacity 4 an unused
        // entry goes on the fifth AgeCache after it was last taken.
        ++e.IdleLoads;
        return e.IdleLoads > capacity_ && e.Users < 1;
    });
}

void TStringBitmapList::PurgeUnusedImages() {
    std::lock_guard lock(mutex_);
    // Idleness is ignored here: every entry without users goes at once.
    EraseIf([](const TBitmapItem& e) { return e.Users < 1; });
}

void TStringBitmapList::ClearImageCache() {
    std::lock_guard lock(mutex_);
    // Entries in use go too; holders keep their shared_ptr, so those pictures live on outside the
    // list.
    entries_.clear();
}

std::size_t TStringBitmapList::Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::optional<TStringBitmapList::Counters> TStringBitmapList::Inspect(std::string_view name) const {
    const std::string key = KeyOf(name);
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // The three counters are copied under one lock, so they agree with each other.
    return Counters{it->second->IdleLoads, it->second->Users, it->second->TransparencyKind};
}

const std::shared_ptr<TStringBitmapList>& ProcessImageCache() {
    // A function-local static is initialised once, thread-safely, on the first call and lives
    // until the process exits.
    static const std::shared_ptr<TStringBitmapList> cache = std::make_shared<TStringBitmapList>();
    return cache;
}

}  // namespace tarnivel
