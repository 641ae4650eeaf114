#pragma once

namespace tarnivel {

// How deep the reader nests blocks read by recursion (CENTER and DIV, and in the same count
// lists and tables). Deeper tags of those kinds open no new level: their content flows into the
// innermost one. This bounds the reader's stack whatever the page.
constexpr int MaxBlockNesting = 200;

}  // namespace tarnivel
