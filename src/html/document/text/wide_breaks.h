#pragma once

#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// Breaks between the characters of wide text (Chinese, Japanese, Korean) in a section's bytes,
// which a layout for the character grid allows besides spaces (see mayBreakBetween). Positions are
// byte indexes; `from` is a character boundary.

// The last boundary q with from < q <= upTo and q < text.size() at which a line may break between
// the characters on either side; -1 when there is none.
int LastWideBreak(std::string_view text, PageEncoding encoding, int from, int upTo);

// The first such boundary q with from < q < limit; -1 when there is none.
int NextWideBreak(std::string_view text, PageEncoding encoding, int from, int limit);

}  // namespace tarnivel
