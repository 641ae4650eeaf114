#pragma once

#include "html/viewer/core/viewer_core.h"

namespace tarnivel {

// The core as the on-screen viewer owns it; links and file names stay overridable in it.
class WidgetViewerCore : public ViewerCore {
public:
    using ViewerCore::ViewerCore;
};

}  // namespace tarnivel
