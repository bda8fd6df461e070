#pragma once

#include "ui/Popup.h"

namespace mv::season {

/// Chooses `eventSkill`, the skill of a lone fighter, among those that my team's level has opened: a window of skills,
/// and over it the question whether to take the one pressed.
class SkillWindow : public Node {
public:
    SkillWindow();

    void open() { m_window.open(Entrance::Pop); }
    /// The window or the question, which outlasts a window closed under it.
    bool isOpen() const { return m_window.isOpen() || m_question.isOpen(); }

    /// A touch outside the panel takes back the question, or else closes the window.
    void touch(Point location);
    /// Closes window and question, and leaves the skill as it is.
    void closeAll();

private:
    void addSkillButton(int skill);
    void selectSkill(int skill, Node& button);
    void Open_Skill_Get_Window(int skill);
    void Click_YES();
    void Click_NO();

    Popup& m_window;
    Popup& m_question;
    Sprite* m_icon = nullptr;
    TextLabel* m_name = nullptr;
};

} // namespace mv::season
