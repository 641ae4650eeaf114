#pragma once

namespace tarnivel {

class SelTextCount;
class TCell;
class TSectionList;

// Asks every section of `flow` that holds selected text, or lies strictly inside the selection
// [selFrom, selTo), to add its share to the document's ActiveCollector. A section holding flows
// of its own (a table: caption and cells) adds its share by running TCell::CollectSelection on
// each of them in position order; nothing is put between them.
void WalkSelection(TCell& flow, int selFrom, int selTo);

// Walks the document's selection with `collector` as its ActiveCollector and finishes the
// collector; returns what FinishCollect returns. The document forgets the collector afterwards,
// also when the walk fails (the failure passes on and the collector is not finished).
int CollectDocumentSelection(TSectionList& document, SelTextCount& collector);

}  // namespace tarnivel
