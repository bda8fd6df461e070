/*
 * Remembers whether the last save failed and raises one warning for a run of failures, which the
 * first taker clears.
 */
#include "ui/SaveWarning.h"

#include "ui/Widgets.h"

namespace mv {

namespace {

constexpr float kSecondsShown = 6;

bool lastSaveFailed = false;
bool warningDue = false;

} // namespace

void reportSave(bool succeeded) {
    // While a warning waits, further failures keep it; once it is taken, they raise none until a
    // save succeeds. A success also withdraws a waiting one.
    warningDue = !succeeded && (warningDue || !lastSaveFailed);
    lastSaveFailed = !succeeded;
}

bool takeSaveWarning() {
    return std::exchange(warningDue, false);
}

SaveWarning::SaveWarning() {
    Node& strip = add<ColorLayer>(0, Color{200, 40, 40}, 235, Size{width(), 24 * unit()});
    addLabel(strip,
             {"저장하지 못했다. 이전 세이브는 그대로다.", "THE GAME COULD NOT BE SAVED. YOUR LAST SAVE IS KEPT."},
             {.size = 14});
    run(act::sequence({act::delay(kSecondsShown), act::call([this] { removeFromParent(); })}));
}

} // namespace mv
