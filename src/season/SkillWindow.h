#pragma once

#include "ui/Popup.h"

namespace mv::season {

/// Chooses `eventSkill`, the skill of a lone fighter, among those that my team's level has opened.
class SkillWindow : public Popup {
public:
    SkillWindow();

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

    Popup& m_question;
    Sprite* m_icon = nullptr;
    TextLabel* m_name = nullptr;
};

} // namespace mv::season
