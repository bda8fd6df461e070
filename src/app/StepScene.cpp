/*
 * Drives a scene through its numbered steps: start() builds the look and schedules advance(),
 * which turns the spinner, runs one step and finally hands over to next().
 */
#include "app/StepScene.h"

#include "engine/Random.h"
#include "ui/Door.h"
#include "ui/Widgets.h"

namespace mv::app {

namespace {
constexpr float kDegreesPerStep = 15;
constexpr int kSpinnerZ = 5;
} // namespace

void StepScene::start(Look look, int stepCount, float interval) {
    seedRandomFromClock();
    if (look == Look::BlackOnWhite) add<ColorLayer>(-1, kWhite);
    if (look == Look::ShutDoor) {
        add<Door>(kSpinnerZ, Door::State::Shut); // added first, so the spinner on the same z still lies over it
        // A black copy, shifted by a unit each way, lies under the white spinner as its shadow.
        addSpinner(kBlack, {1, -1});
    }
    addSpinner(look == Look::BlackOnWhite ? kBlack : kWhite, {});

    m_stepCount = stepCount;
    schedule(&StepScene::advance, interval);
}

void StepScene::addSpinner(Color color, Point offset) {
    Node& wheel = addSprite(*this, "tu-circle.png",
                            {.at = onWindow(0.5f, 0.25f), .offset = offset, .z = kSpinnerZ, .tint = color});
    const Point foot{wheel.x(), wheel.boundingBox().y};
    addSprite(*this, "tu-loading.png", {.at = foot, .offset = {0, -10}, .z = kSpinnerZ, .tint = color});
    m_wheels.push_back(&wheel);
}

void StepScene::advance() {
    for (Node* wheel : m_wheels) wheel->setRotation(wheel->rotation() + kDegreesPerStep);
    doStep(m_step);
    // Counted after the step has run, so with 15 steps doStep() sees 0 to 14. Unscheduling then
    // keeps a step 15 from running.
    if (++m_step < m_stepCount) return;
    unschedule(&StepScene::advance);
    scheduleOnce(&StepScene::next, 0);
}

} // namespace mv::app
