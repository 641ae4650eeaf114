/*
 * Collects the selection's whole text into a growing string, so it is never cut; an empty or
 * reversed selection returns nothing without walking.
 */
#include "html/document/extraction/selection_text.h"

#include "html/document/extraction/selection_walk.h"
#include "html/document/extraction/text_collector.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

std::string SelectedText(TSectionList& document) {
    if (document.View().SelFrom >= document.View().SelTo) return {};
    SelTextString collector;
    CollectDocumentSelection(document, collector);
    return collector.TakeText();
}

}  // namespace tarnivel
