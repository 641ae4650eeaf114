// Writes a reproducible corpus of web pages for the benchmarks: English and GB2312 Chinese pages
// with the same mix of paragraphs, headings, lists, tables, preformatted blocks, links,
// references and comments, plus one big page of several megabytes.
//
//   make_corpus DIR SIZE_MB
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A fixed generator, so the same arguments always give the same bytes.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        // A 64-bit linear congruential step. The upper 31 bits are returned, because the low bits
        // of such a generator repeat with short periods.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // n must be positive. The result lies in 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

const char* const kWords[] = {
    "the", "river", "house", "morning", "water", "boats", "grass", "fence", "path", "market",
    "ferry", "timetable", "crossing", "weather", "bridge", "garden", "village", "station", "tea",
    "window", "evening", "light", "stone", "field", "harbour", "letter", "winter", "summer",
    "question", "answer", "between", "without", "together", "remember", "quietly", "because",
};

class PageWriter {
public:
    // The Random is held by reference, so consecutive writers continue one shared sequence. The
    // output is reproducible because main creates the pages in a fixed order.
    PageWriter(Random& random, bool chinese) : random_(random), chinese_(chinese) {}

    // out_ is cleared and reused for each page. Blocks are added until the target is reached, so a
    // page can run past targetBytes by up to one block plus the closing tags.
    std::string page(std::size_t targetBytes) {
        out_.clear();
        out_ += "<HTML><HEAD><TITLE>";
        words(6);
        out_ += "</TITLE>\r\n<!-- generated page -->\r\n<STYLE>p { margin: 0 }</STYLE></HEAD>\r\n";
        out_ += "<BODY BGCOLOR=\"#FFFFFF\" TEXT=black LINK=blue>\r\n";
        while (out_.size() < targetBytes) block();
        out_ += "</BODY></HTML>\r\n";
        return out_;
    }

private:
    void word() {
        if (chinese_) {
            // Level-1 GB2312 characters: lead 0xB0-0xD6, trail 0xA1-0xFE.
            int n = 2 + random_.below(3);
            for (int i = 0; i < n; ++i) {
                // below(0xD7 - 0xB0) is below(39), which gives lead bytes 0xB0 to 0xD6. The trail
                // uses below(94), which gives 0xA1 to 0xFE.
                out_ += static_cast<char>(0xB0 + random_.below(0xD7 - 0xB0));
                out_ += static_cast<char>(0xA1 + random_.below(0xFE - 0xA1 + 1));
            }
        } else {
            // sizeof kWords / sizeof kWords[0] is the number of words, so the index always stays
            // in range.
            out_ += kWords[random_.below(sizeof kWords / sizeof kWords[0])];
        }
    }

    void words(int n) {
        for (int i = 0; i < n; ++i) {
            // Only English words are separated: about 1 in 12 separators is a CRLF, the rest are
            // spaces. Chinese words run together with no separator.
            if (i > 0 && !chinese_) out_ += (random_.below(12) == 0) ? "\r\n" : " ";
            // Out of 40 draws, one wraps the word in bold, one makes it a link to page0.htm
            // through page99.htm, and one replaces it with an entity. The other 37 are plain
            // words.
            int kind = random_.below(40);
            if (kind == 0) {
                out_ += "<B>";
                word();
                out_ += "</B>";
            } else if (kind == 1) {
                out_ += "<A HREF=\"page";
                out_ += std::to_string(random_.below(100));
                out_ += ".htm\">";
                word();
                out_ += "</A>";
            } else if (kind == 2) {
                out_ += chinese_ ? "&nbsp;" : "&amp;";
            } else {
                word();
            }
        }
        if (chinese_) out_ += "\xA1\xA3";  // the ideographic full stop
        else out_ += ".";
    }

    void block() {
        // Cases 0 to 3 give a heading, a list, a table or a preformatted block. Cases 4 to 9 all
        // fall to the default, so about 60% of blocks are paragraphs of 20 to 79 words.
        switch (random_.below(10)) {
            case 0:
                out_ += "<H2>";
                words(3 + random_.below(4));
                out_ += "</H2>\r\n";
                break;
            case 1:
                out_ += "<UL>\r\n";
                for (int i = 0, n = 2 + random_.below(4); i < n; ++i) {
                    out_ += "<LI>";
                    words(4 + random_.below(8));
                    out_ += "\r\n";
                }
                out_ += "</UL>\r\n";
                break;
            case 2:
                out_ += "<TABLE BORDER=1 CELLPADDING=2>\r\n";
                for (int r = 0, rows = 2 + random_.below(3); r < rows; ++r) {
                    out_ += "<TR>";
                    for (int c = 0; c < 3; ++c) {
                        // The first row uses header cells. Cells are never closed; the next cell
                        // tag or the row end follows directly.
                        out_ += r == 0 ? "<TH>" : "<TD>";
                        words(1 + random_.below(4));
                    }
                    out_ += "</TR>\r\n";
                }
                out_ += "</TABLE>\r\n";
                break;
            case 3:
                out_ += "<PRE>\r\n";
                for (int i = 0, n = 2 + random_.below(4); i < n; ++i) {
                    out_ += "   ";
                    words(3);
                    out_ += "\r\n";
                }
                out_ += "</PRE>\r\n";
                break;
            default:
                out_ += "<P>";
                words(20 + random_.below(60));
                out_ += "\r\n";
                break;
        }
    }

    Random& random_;
    bool chinese_;
    std::string out_;
};

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reports the stream state after the write. A file that could not be opened also shows up
    // here, because the write fails on it.
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_corpus DIR SIZE_MB\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // strtol gives 0 for text that is not a number, so the check below rejects it.
    const long sizeMb = std::strtol(argv[2], nullptr, 10);
    if (sizeMb <= 0) {
        std::fprintf(stderr, "make_corpus: SIZE_MB must be a positive number\n");
        return 2;
    }
    std::error_code ec;
    // Creates both DIR and DIR/pages. Usage errors return 2, file-system errors return 1.
    std::filesystem::create_directories(dir / "pages", ec);
    if (ec) {
        std::fprintf(stderr, "make_corpus: %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    Random random(20261212);
    // SIZE_MB is counted in mebibytes. For example, 3 gives 3145728 bytes.
    const std::size_t total = static_cast<std::size_t>(sizeMb) << 20;
    std::size_t written = 0;
    // Stops only once the written total reaches the target, so the last page can push it past.
    // Pages alternate by index: en00000.htm, zh00001.htm, en00002.htm, and so on.
    for (int index = 0; written < total; ++index) {
        bool chinese = index % 2 == 1;
        PageWriter writer(random, chinese);
        // Each page aims for 8000 to 47999 bytes.
        std::string bytes = writer.page(8000 + static_cast<std::size_t>(random.below(40000)));
        char name[32];
        std::snprintf(name, sizeof name, "%s%05d.htm", chinese ? "zh" : "en", index);
        if (!writeFile(dir / "pages" / name, bytes)) {
            std::fprintf(stderr, "make_corpus: cannot write %s\n", name);
            return 1;
        }
        written += bytes.size();
    }

    // One big page of each language, to compare throughput without start-up costs.
    for (bool chinese : {false, true}) {
        // Uses the same Random that the loop has advanced, so the content of the big pages also
        // depends on SIZE_MB.
        PageWriter writer(random, chinese);
        std::string bytes = writer.page(std::size_t{4} << 20);
        if (!writeFile(dir / (chinese ? "big-zh.htm" : "big-en.htm"), bytes)) {
            std::fprintf(stderr, "make_corpus: cannot write the big page\n");
            return 1;
        }
    }
    // The printed count covers only the pages in pages/, not the two big pages.
    std::printf("%s: %zu bytes of pages in pages/, big-en.htm and big-zh.htm\n", dir.c_str(), written);
    return 0;
}
