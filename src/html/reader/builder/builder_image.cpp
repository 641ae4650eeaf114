// Inline images (IMG) and client-side image maps (MAP with its AREA tags).
#include "html/document/model/section_list.h"
#include "html/document/model/url_target.h"
#include "html/document/text/font_run.h"
#include "html/images/image_in_document.h"
#include "html/images/map_item.h"
#include "html/reader/builder/html_parser.h"
#include "html/reader/builder/tag_attributes.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {

using DocumentImage = ImageInDocument<TSectionList, TFontObj, TUrlTarget>;

void THtmlParser::InsertImageTag(int level) {
    EnsureSection(level);
    auto image =
        std::make_unique<DocumentImage>(ReadImageAttributes(scanner_.Attributes), extras_ ? extras_->Images : nullptr);
    image->OwnerCell = currentCell_;
    currentSection_->InsertImage(std::move(image));
}

// Everything inside a MAP but its areas is skipped, text included. A map still open at the end
// of the input is not kept.
void THtmlParser::ParseMapContent() {
    auto map = std::make_shared<TMapItem>();
    if (const TAttribute* name = FindAttribute(scanner_.Attributes, hsName)) {
        map->MapName = name->Text;
        for (char& c : map->MapName) c = UpperAscii(c);
    }
    scanner_.NextSymbol();
    while (scanner_.CurSymbol != hsMapEnd && scanner_.CurSymbol != hsEndOfInput) {
        if (scanner_.CurSymbol == hsArea) map->AddArea(ReadAreaAttributes(scanner_.Attributes));
        scanner_.NextSymbol();
    }
    if (scanner_.CurSymbol == hsMapEnd) document_.ImageMaps.push_back(std::move(map));
}

}  // namespace tarnivel
