#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "tutorial/Script.h"

namespace mv {
class Screen;
}

namespace mv::tutorial {

/// Plays a screen's script with the guide. A screen adds one as its last sibling, tells it what the player does and
/// asks it whether a control is open yet. Outside the script's stages it does nothing and allows everything.
class Tutor : public Node {
public:
    Tutor(const Screen& screen, Script script);

    std::function<void(Deed)> onDeed;
    /// The places on the screen that its script names, in the window.
    std::function<std::optional<Point>(std::string_view name)> places;

    /// Starts the step that the script has for this event, if it has one.
    void tell(Event event);
    /// The guide says his present line again, on the same clock.
    void repeat();
    /// The guide leaves.
    void dismiss();
    /// Stops what he is saying.
    void silence() const;

    bool isTeaching() const { return m_step != nullptr; }
    int subStep() const { return m_step ? m_step->subStep : 0; }
    /// Whether a control that the lesson opens at that sub-step works.
    bool allows(int fromSubStep) const { return !isTeaching() || subStep() >= fromSubStep; }

private:
    void start(const Step& step);
    void Tut_Ctrl();
    std::vector<const Sprite*> pictures(std::string_view frame) const;

    const Screen& m_screen;
    Script m_script;
    Guide* m_guide = nullptr; ///< built for his first line
    const Step* m_step = nullptr;
    int m_framesLeft = 0;
};

} // namespace mv::tutorial
