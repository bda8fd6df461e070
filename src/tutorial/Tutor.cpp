#include "tutorial/Tutor.h"

#include <algorithm>

#include "state/GameData.h"
#include "ui/Screen.h"

namespace mv::tutorial {

namespace {
constexpr float kFramesPerSecond = 60;
}

Tutor::Tutor(const Screen& screen, Script script) : m_screen(screen), m_script(script) {
    tell(Event::Opened);
}

void Tutor::tell(Event event) {
    const auto rule = std::ranges::find_if(m_script, [&](const Rule& candidate) {
        return candidate.stage == game().tutorialStage && candidate.event == event &&
               candidate.atSubStep.value_or(subStep()) == subStep();
    });
    if (rule != m_script.end()) start(rule->step);
}

void Tutor::dismiss() {
    m_step = nullptr;
    unschedule(&Tutor::Tut_Ctrl);
    if (m_guide) m_guide->hide();
}

void Tutor::start(const Step& step) {
    if (!m_guide) m_guide = &add<Guide>(0);
    m_step = &step;
    m_framesLeft = static_cast<int>(step.seconds * kFramesPerSecond);
    schedule(&Tutor::Tut_Ctrl);

    const Act& act = step.act;
    m_guide->OwnerMove(step.spot);
    m_guide->OwnerSay(step.line, {.rhythm = act.rhythm,
                                  .aim = aimAt(act.at),
                                  .angle = act.angle,
                                  .end = aimAt(act.end),
                                  .endAngle = act.endAngle,
                                  .handStays = act.handStays});
}

void Tutor::Tut_Ctrl() {
    if (m_screen.isLeaving()) return m_guide->silence();
    if (m_framesLeft == 0 || --m_framesLeft > 0) return;

    const Step& step = *m_step;
    if (step.deed != Deed::None) onDeed(step.deed);
    const bool deedMovedOn = !isTeaching() || m_framesLeft > 0;
    if (!deedMovedOn) start(step.then ? *step.then : step);
}

Aim Tutor::aimAt(const Target& target) {
    return Aim([this, &target] { return locate(target); });
}

std::optional<Point> Tutor::locate(const Target& target) {
    if (target.frame.empty()) return screensPlace();
    std::optional<Point> place;
    int index = 0;
    parent()->walk(Walk::Shown, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->frameName() == target.frame && index++ == target.index) place = Aim(node, target.share)();
    });
    return place;
}

} // namespace mv::tutorial
