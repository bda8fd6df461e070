#include "season/SkillWindow.h"

#include <algorithm>

#include "engine/Audio.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Flourishes.h"
#include "ui/PlayerTile.h"
#include "ui/Widgets.h"

namespace mv::season {
namespace {

constexpr int kSkillCount = SKILL_DEADLY_ARMPIT_SMELL;
constexpr int kSkillsPerRow = 5;
constexpr Point kPitch{56, 50};
constexpr float kFirstRowY = 63;

bool isUnlocked(int skill) {
    return skill <= MAX_SLOT_CNT(game().myTeamData().lv);
}

} // namespace

SkillWindow::SkillWindow()
    : m_window(add<Popup>(0, Scale{0.8f, 0.97f}, PopupLook{.dim = kGreyDim})),
      m_question(add<Popup>(1, Scale{0.5f}, PopupLook{.tint = kDialogBlue, .dim = kGreyDim})) {
    // The window is taller than its design, to hold four rows of our icons under the title.
    m_window.addTitle("SELECT SKILL", titleStyle(20, kGoldTitle)); // scaled with the panel
    // Only the window: an open question stays for its OK or NO.
    m_window
        .addCloseButton([this] {
            audio().playEffect("button.mp3");
            m_window.close();
        })
        .withPressedScale(1.1f);
    for (int skill = 1; skill <= kSkillCount; ++skill) addSkillButton(skill);

    Node& body = m_question.body();
    // The glow lies on the half-size panel at half of the panel's scale.
    addSprite(body, "ui-backlight1.png", {.offset = {0, 4}, .scale = 0.25f});
    // A long name shrinks to stay on the panel.
    m_name = &addLabel(body, "", {.size = 12.5f, .fit = {170, 0}}, {.offset = {0, 44}});
    // The question is drawn at half size: its name with it, its icon and buttons at twice that, their natural size.
    m_icon = &addSprite(body, skillIcon(SKILL_DRAGON_PUNCH), {.offset = {0, 4}});
    const TextStyle caption{.size = 16};
    addButton(body, "ui-mm-bt_6.png", [this] { Click_YES(); }, {.offset = {-46, -42}}).withCaption("OK", caption);
    addButton(body, "ui-mm-bt_5.png", [this] { Click_NO(); }, {.offset = {46, -42}}).withCaption("NO", caption);
}

void SkillWindow::addSkillButton(int skill) {
    const int row = (skill - 1) / kSkillsPerRow;
    const int column = (skill - 1) % kSkillsPerRow;
    const int inRow = std::min(kSkillsPerRow, kSkillCount - row * kSkillsPerRow);
    const Point offset{(column - (inRow - 1) / 2.0f) * kPitch.x, kFirstRowY - row * kPitch.y};
    Node& holder = addGroup(m_window.body(), {.offset = offset});
    Button& button = addButton(holder, skillIcon(skill), [this, skill, &holder] { selectSkill(skill, holder); });
    if (isUnlocked(skill)) return;
    button.withPressedScale(1);
    addSprite(button, "ui-lock.png", {.z = 1});
}

void SkillWindow::touch(Point location) {
    if (!m_window.isOpen() || m_window.panelContains(location)) return;
    if (!m_question.isOpen()) return m_window.close();
    game().eventSkill = SKILL_NONE;
    m_question.close();
}

void SkillWindow::closeAll() {
    m_question.close();
    m_window.close();
}

void SkillWindow::selectSkill(int skill, Node& button) {
    if (m_question.isOpen() || !isUnlocked(skill)) return;
    audio().playEffect("button.mp3");
    button.run(act::wobble(1, 0.2f, 0.1f));
    Open_Skill_Get_Window(skill);
}

void SkillWindow::Open_Skill_Get_Window(int skill) {
    game().eventSkill = skill;
    m_icon->setFrame(skillIcon(skill));
    m_name->setText(skillName(skill));
    m_question.open(Entrance::Pop);
}

void SkillWindow::Click_YES() {
    audio().playEffect("skill-get.mp3");
    closeAll();
}

void SkillWindow::Click_NO() {
    audio().playEffect("button.mp3");
    game().eventSkill = SKILL_NONE;
    m_question.close();
}

} // namespace mv::season
