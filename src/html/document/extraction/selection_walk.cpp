#include "html/document/extraction/selection_walk.h"

#include "html/document/model/cell.h"
#include "html/document/model/section_list.h"
#include "html/document/extraction/text_collector.h"

namespace tarnivel {

void WalkSelection(TCell& flow, int selFrom, int selTo) {
    for (auto& section : flow.Sections) {
        if (section->FirstPos >= selTo) break;
        // Sections without text lying at the very start of the selection give nothing.
        if (section->FirstPos + section->PosCount > selFrom) section->CollectSelection();
    }
}

namespace {

class ActiveCollectorScope {
public:
    ActiveCollectorScope(TSectionList& document, SelTextCount& collector)
        : document_(document), previous_(document.ActiveCollector) {
        document_.ActiveCollector = &collector;
    }
    ~ActiveCollectorScope() { document_.ActiveCollector = previous_; }
    ActiveCollectorScope(const ActiveCollectorScope&) = delete;
    ActiveCollectorScope& operator=(const ActiveCollectorScope&) = delete;

private:
    TSectionList& document_;
    SelTextCount* previous_;
};

}  // namespace

int CollectDocumentSelection(TSectionList& document, SelTextCount& collector) {
    {
        ActiveCollectorScope scope(document, collector);
        WalkSelection(document, document.SelFrom, document.SelTo);
    }
    return collector.FinishCollect();
}

void TCell::CollectSelection() {
    if (!OwnerDocument || OwnerDocument->SelFrom >= OwnerDocument->SelTo) return;
    WalkSelection(*this, OwnerDocument->SelFrom, OwnerDocument->SelTo);
}

int TSectionList::SelectionSize() {
    if (SelFrom >= SelTo) return 0;
    SelTextCount counter;
    return CollectDocumentSelection(*this, counter);
}

void TSectionList::CollectSelection() {
    if (SelFrom >= SelTo || !ClipboardTarget) return;
    ClipBuffer buffer(*ClipboardTarget, Encoding);
    CollectDocumentSelection(*this, buffer);
}

}  // namespace tarnivel
