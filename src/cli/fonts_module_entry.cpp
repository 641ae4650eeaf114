// The library of the platform's fonts that tarnivel-convert loads when a page needs them.
#include "platform/measuring_fonts.h"
#include "platform/qt/qt_measuring_fonts.h"

extern "C" __attribute__((visibility("default"))) tarnivel::MeasuringFonts* tarnivel_measuring_fonts() {
    return &tarnivel::QtMeasuringFonts::instance();
}
