#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "html/images/string_bitmap_list.h"

namespace tarnivel::testing {
namespace {

std::shared_ptr<TBitmapItem> Entry() {
    auto entry = std::make_shared<TBitmapItem>();
    entry->Bitmap = std::make_shared<const PixelImage>(1, 1, OpaqueAlpha);
    return entry;
}

TEST(StringBitmapList, KeysIgnoreCaseAndSurroundingBlanks) {
    struct Case {
        std::string name, key;
    };
    const Case cases[] = {{"pic.gif", "PIC.GIF"},
                          {" \t/Dir/Pic.Gif\r\n", "/DIR/PIC.GIF"},
                          {"a b", "A B"},
                          {"\xC4\xE3.gif", "\xC4\xE3.GIF"},  // double-byte characters stay as they are
                          {"  ", ""}};
    for (const Case& c : cases) EXPECT_EQ(TStringBitmapList::KeyOf(c.name), c.key) << c.name;
}

// An entry no image holds lives for `capacity` further loads and is freed at the next one;
// being taken again starts its count anew; an entry held is never freed by age.
TEST(StringBitmapList, AgeingFreesIdleEntriesPastTheCapacity) {
    for (int capacity : {0, 1, 4, 20}) {
        SCOPED_TRACE(capacity);
        TStringBitmapList cache;
        cache.SetCacheCapacity(capacity);
        cache.AddCacheEntry("IDLE", Entry());
        cache.AddCacheEntry("HELD", Entry());
        cache.AddCacheEntry("TAKEN", Entry());
        cache.ReleaseImage("idle");
        cache.ReleaseImage("Taken");
        for (int load = 1; load <= capacity; ++load) {
            cache.AgeCache();
            ASSERT_TRUE(cache.Inspect("IDLE")) << load;
        }
        cache.TakeImage("TAKEN");
        cache.ReleaseImage("TAKEN");
        cache.AgeCache();
        EXPECT_FALSE(cache.Inspect("IDLE"));
        // Taken just before this load, it has idled for one load.
        EXPECT_EQ(cache.Inspect("TAKEN").has_value(), capacity >= 1);
        EXPECT_EQ(cache.Inspect("HELD")->IdleLoads, capacity + 1);
        for (int load = 0; load < 30; ++load) cache.AgeCache();
        EXPECT_TRUE(cache.Inspect("HELD"));
        EXPECT_FALSE(cache.Inspect("TAKEN"));
    }
}

TEST(StringBitmapList, CapacityPurgeAndClear) {
    TStringBitmapList cache;
    EXPECT_EQ(cache.CacheCapacity(), 4);
    for (const char* key : {"A", "B", "C"}) cache.AddCacheEntry(key, Entry());
    cache.ReleaseImage("A");
    cache.ReleaseImage("B");
    cache.AgeCache();
    cache.AgeCache();
    cache.TakeImage("B");
    cache.ReleaseImage("B");
    // A lower capacity frees at once what has idled past it; B has just been taken.
    cache.SetCacheCapacity(1);
    EXPECT_FALSE(cache.Inspect("A"));
    EXPECT_TRUE(cache.Inspect("B"));
    EXPECT_EQ(cache.CacheCapacity(), 1);
    cache.PurgeUnusedImages();
    EXPECT_FALSE(cache.Inspect("B"));
    EXPECT_TRUE(cache.Inspect("C"));
    cache.ClearImageCache();
    EXPECT_EQ(cache.Count(), 0u);
    // Releasing a name that is gone changes nothing.
    cache.ReleaseImage("C");
}

TEST(StringBitmapList, AddingAKeyTwiceKeepsTheFirstEntry) {
    TStringBitmapList cache;
    auto first = cache.AddCacheEntry("K", Entry());
    auto second = cache.AddCacheEntry("K", Entry());
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.Inspect("K")->Users, 2);
}

// Two converter threads age, take and release side by side; the counts stay exact.
TEST(StringBitmapList, ThreadsShareTheCache) {
    TStringBitmapList cache;
    cache.SetCacheCapacity(20);
    cache.AddCacheEntry("SHARED", Entry());
    auto work = [&] {
        for (int i = 0; i < 2000; ++i) {
            auto entry = cache.TakeImage("SHARED");
            cache.AgeCache();
            cache.AddCacheEntry("K" + std::to_string(i % 7), Entry());
            cache.ReleaseEntry(*entry);
            cache.ReleaseImage("K" + std::to_string(i % 7));
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(cache.Inspect("SHARED")->Users, 1);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(cache.Inspect("K" + std::to_string(k))->Users, 0);
}

}  // namespace
}  // namespace tarnivel::testing
