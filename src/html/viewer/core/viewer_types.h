#pragma once

#include <string>

#include "text/page_encoding.h"

namespace tarnivel {

// What a viewer has loaded: the kind decides how ReloadFile and the history load it again.
enum TViewerFileType : int { HTMLType = 0, TextType = 1, ImgType = 2 };

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum class THTMLBorderStyle { htFocused, htNone, htSingle };

// One history entry's place in its page.
struct PositionObj {
    int Pos = 0;  // a DocumentPosition
    int FileType = HTMLType;
};

// What the viewer shows, as the history keeps it.
struct HistoryState {
    std::string File;
    std::string Title;
    int FileType = HTMLType;
    int Position = 0;  // a DocumentPosition
    PageEncoding TitleEncoding = PageEncoding::CodePage936;  // the bytes of Title are the page's
};

}  // namespace tarnivel
