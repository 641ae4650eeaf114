// Feeds arbitrary bytes to the converter's reading of a page on standard input: as they are
// (which reaches the gzip reader when they start as gzip does), compressed, and compressed and
// cut short. What expands is parsed. Nothing may crash, hang, or use memory beyond the bounds;
// a compressed page must give its bytes back, and a cut one must be refused.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/compressed_page.h"
#include "cli/page_input.h"
#include "html/document/model/section_list.h"
#include "html/reader/html_reader.h"
#include "html/reader/scanner/reader_errors.h"
#include "support/gzip_bytes.h"

using namespace tarnivel;

namespace {

// The page read as the converter reads standard input, or false when it was refused. A second
// reading, as for a page converted again, must give the same.
bool ReadAsStandardInput(const std::string& bytes, PageBytes& page) {
    std::istringstream in(bytes);
    PageReader reader(in);
    try {
        page = reader.Read(StandardInputName);
        if (reader.Read(StandardInputName).view() != page.view()) __builtin_trap();
        return true;
    } catch (const CompressedPageError&) {
        return false;
    } catch (const EInOutError&) {
        return false;
    }
}

void Parse(const PageBytes& page) {
    TSectionList document;
    TAnchorNames names;
    try {
        ParseHtmlBuffer(document, names, page.data.get(), page.size);
    } catch (const EParseError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PageBytes page;
    if (ReadAsStandardInput(bytes, page)) Parse(page);

    const std::string compressed = GzipBytes(bytes);
    if (!ReadAsStandardInput(compressed, page) || page.view() != bytes) __builtin_trap();
    // Cut where the input's first byte says: every cut short of the end is refused.
    const std::size_t cut = size == 0 ? 2 : 2 + data[0] % (compressed.size() - 2);
    if (ReadAsStandardInput(compressed.substr(0, cut), page)) __builtin_trap();
    return 0;
}
