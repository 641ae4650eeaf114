#pragma once

#include <optional>

#include "platform/measuring_fonts.h"
#include "platform/qt/quiet_platform_messages.h"

namespace tarnivel {

// The platform's fonts on Qt: a QGuiApplication (offscreen without a display), QtCanvas, and
// the AdvanceStore.
class QtMeasuringFonts : public MeasuringFonts {
public:
    void start(bool quiet, const std::string& storeDirectory) override;
    std::unique_ptr<Canvas> measuringCanvas() override;
    bool save() override;

    // The one instance of the process: Qt's application and fonts are the process's.
    static QtMeasuringFonts& instance();

private:
    std::optional<QuietPlatformMessages> quiet_;
};

}  // namespace tarnivel
