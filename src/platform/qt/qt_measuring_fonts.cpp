#include "platform/qt/qt_measuring_fonts.h"

#include "platform/qt/advance_store.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"

namespace tarnivel {

void QtMeasuringFonts::start(bool quiet, const std::string& storeDirectory) {
    if (!quiet)
        quiet_.reset();
    else if (!quiet_)
        quiet_.emplace();
    if (!storeDirectory.empty()) AdvanceStore::enable(storeDirectory);
    // The application is made once, here, before any thread measures a font; so is the font
    // configuration, which its library sets up lazily and without a lock on the first font.
    ensureGuiApplication();
    { const QtCanvas firstFont; }
}

std::unique_ptr<Canvas> QtMeasuringFonts::measuringCanvas() { return std::make_unique<QtCanvas>(); }

bool QtMeasuringFonts::save() { return AdvanceStore::save(); }

QtMeasuringFonts& QtMeasuringFonts::instance() {
    static QtMeasuringFonts fonts;
    return fonts;
}

}  // namespace tarnivel
