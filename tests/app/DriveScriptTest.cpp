#include <gtest/gtest.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "ui/Metrics.h"

namespace mv::app {
namespace {

// A script gives its places in the units that screens are laid out in, whatever the window's points.
TEST(DriveScript, APlaceIsInUnitsAtEverySize) {
    for (const PixelSize size : {PixelSize{960, 640}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        drive::Session session({.size = size});
        session.run("new-game 3; open MainMenuScene; wait 20");
        const std::vector<drive::Sighting> buttons = drive::lookFor("ui-mm-bt_6.png");
        ASSERT_FALSE(buttons.empty());
        const Point place = buttons.front().box.centre() * (1 / unit());
        session.run(fmt::format("tap {:.0f} {:.0f}; wait 5; expect no \"ui-mm-bt_6.png\"", place.x, place.y));
    }
}

} // namespace
} // namespace mv::app
