/*
 * Runs a script as a chain of timed steps: an event picks a step by rule, a countdown in frames
 * ends it, and its follower starts or the same step repeats. m_step is the step in play, and null
 * means no lesson. The guide is built when the first step starts.
 */
#include "tutorial/Tutor.h"

#include <algorithm>
#include <cmath>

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
    const auto rule = std::ranges::find_if(m_script.rules, [&](const Rule& candidate) {
        return candidate.stage == game().tutorialStage && candidate.event == event &&
               candidate.atSubStep.value_or(subStep()) == subStep();
    });
    if (rule != m_script.rules.end()) start(rule->step);
}

void Tutor::repeat() {
    if (m_step) m_guide->OwnerSay(m_step->line, m_step->act);
}

void Tutor::dismiss() {
    m_step = nullptr;
    unschedule(&Tutor::Tut_Ctrl);
    if (m_guide) m_guide->hide();
}

void Tutor::silence() const {
    if (m_guide) m_guide->silence();
}

void Tutor::start(const Step& step) {
    if (!m_guide) {
        m_guide = &add<Guide>(0, m_script.balloonUnder);
        m_guide->pictures = [this](std::string_view frame) { return pictures(frame); };
        m_guide->places = [this](std::string_view name) -> std::optional<Point> {
            return places ? places(name) : std::nullopt;
        };
        m_guide->standAt(m_script.start, m_script.startsMirrored);
        m_guide->lowerHand(m_script.hand);
    }
    m_step = &step;
    // A step that keeps time inherits the frames the last one had left, unless none are; otherwise
    // 2.5 seconds become 150 frames.
    if (!step.keepsTime || m_framesLeft == 0)
        m_framesLeft = static_cast<int>(std::lround(step.seconds * kFramesPerSecond));
    schedule(&Tutor::Tut_Ctrl);

    m_guide->OwnerSay(step.line, step.act);
    if (step.spot) m_guide->OwnerMove(*step.spot);
}

void Tutor::Tut_Ctrl() {
    if (m_screen.isLeaving()) return m_guide->silence();
    // A step of 0 seconds never times out: it stays until something else starts a step or
    // dismisses the lesson.
    if (m_framesLeft == 0 || --m_framesLeft > 0) return;

    const Step& step = *m_step;
    if (step.deed != Deed::None) onDeed(step.deed);
    // The deed's handler may dismiss the lesson or start another step, which shows as fresh
    // frames; moving on then would override it.
    const bool deedMovedOn = !isTeaching() || m_framesLeft > 0;
    if (!deedMovedOn) start(step.then ? *step.then : step);
}

std::vector<const Sprite*> Tutor::pictures(std::string_view frame) const {
    std::vector<const Sprite*> found;
    parent()->walk(Walk::Shown, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->frameName() == frame) found.push_back(sprite);
    });
    return found;
}

} // namespace mv::tutorial
