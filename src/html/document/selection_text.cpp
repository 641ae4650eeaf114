#include "html/document/selection_text.h"

#include "html/document/section_list.h"
#include "html/document/selection_walk.h"
#include "html/document/text_collector.h"

namespace tarnivel {

// Returns the document's selected text, gathered by a string collector, or an empty string when
// SelFrom is not before SelTo.
std::string SelectedText(TSectionList& document) {
    if (document.SelFrom >= document.SelTo) return {};
    SelTextString collector;
    CollectDocumentSelection(document, collector);
    return collector.TakeText();
}

}  // namespace tarnivel
