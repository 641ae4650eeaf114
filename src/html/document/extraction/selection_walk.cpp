/*
 * Runs a selection walk through the document's sections with one collector. The document points
 * its ActiveCollector at the collector for the walk, each section holding selected positions
 * reports to it, and the collector is finished afterwards. Counting the selection and copying it
 * to the clipboard both go through CollectDocumentSelection and differ only in the collector.
 */
#include "html/document/extraction/selection_walk.h"

#include "html/document/extraction/text_collector.h"
#include "html/document/model/cell.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

void WalkSelection(TCell& flow, int selFrom, int selTo) {
    for (auto& section : flow.Sections) {
        // Sections come in position order, so once one starts at or after selTo, no later one
        // holds selected text.
        if (section->FirstPos >= selTo) break;
        // Sections without text lying at the very start of the selection give nothing.
        if (section->FirstPos + section->PosCount > selFrom) section->CollectSelection();
    }
}

namespace {

class ActiveCollectorScope {
public:
    ActiveCollectorScope(TSectionList& document, SelTextCount& collector)
        : document_(document), previous_(document.View().ActiveCollector) {
        document_.View().ActiveCollector = &collector;
    }
    ~ActiveCollectorScope() { document_.View().ActiveCollector = previous_; }
    ActiveCollectorScope(const ActiveCollectorScope&) = delete;
    ActiveCollectorScope& operator=(const ActiveCollectorScope&) = delete;

private:
    TSectionList& document_;
    SelTextCount* previous_;
};

}  // namespace

int CollectDocumentSelection(TSectionList& document, SelTextCount& collector) {
    {
        // The scope restores the previous collector even when the walk throws, and the braces end
        // it before FinishCollect runs.
        ActiveCollectorScope scope(document, collector);
        WalkSelection(document, document.View().SelFrom, document.View().SelTo);
    }
    return collector.FinishCollect();
}

void TCell::CollectSelection() {
    if (!OwnerDocument || OwnerDocument->View().SelFrom >= OwnerDocument->View().SelTo) return;
    WalkSelection(*this, OwnerDocument->View().SelFrom, OwnerDocument->View().SelTo);
}

int TSectionList::SelectionSize() {
    if (View().SelFrom >= View().SelTo) return 0;
    SelTextCount counter;
    return CollectDocumentSelection(*this, counter);
}

void TSectionList::CollectSelection() {
    Clipboard* target = Host().CopyTarget();
    // Without a copy target there is nothing to fill, so the walk is skipped.
    if (View().SelFrom >= View().SelTo || !target) return;
    ClipBuffer buffer(*target, Encoding);
    CollectDocumentSelection(*this, buffer);
}

}  // namespace tarnivel
