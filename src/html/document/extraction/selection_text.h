#pragma once

#include <string>

namespace tarnivel {

class TSectionList;

// The whole plain text of the document's selection: the bytes the clipboard copy gives, with the
// same line ends and indentation, but never cut, however long the selection. Empty when nothing
// is selected.
std::string SelectedText(TSectionList& document);

}  // namespace tarnivel
