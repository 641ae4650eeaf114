#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// Stands in for the document until the builder fills real sections: the reader adds one
// piece of text per finished section, in document order.
struct TTextSink {
    std::vector<std::string> Pieces;
};

// The viewer's list of anchor names (upper-cased NAME values of A tags).
using TAnchorNames = std::vector<std::string>;

}  // namespace tarnivel
