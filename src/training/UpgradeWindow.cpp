/*
 * Builds, all within its constructor, a popup that offers the next facility level: a coach on the
 * left throwing the current level's blow, on the right the sessions one level up and a button with
 * the price in jewels. Level and price are read from the game state while the window is built, so
 * a later change shows only in a new window. The two callbacks go to the buttons; nothing here
 * spends jewels or raises the level.
 */
#include "training/UpgradeWindow.h"

#include "training/Admission.h"
#include "ui/Puppet.h"

namespace mv::training {

namespace {

constexpr float kPanelScale = 0.8f;
constexpr float kRightX = 62;
constexpr float kDividerX = -25;
constexpr float kPreviewPitch = 52;
constexpr float kPreviewY = 4;

/// The better the facility, the better the blow.
int showpiece(int facilityLevel) {
    // Level 4 and whatever lies outside 1 to 3 share the last blow, so no level is left without
    // one.
    switch (facilityLevel) {
        case 1: return ATK_LEFT_JAP;
        case 2: return ATK_LEFT_STRGT;
        case 3: return ATK_RIGHT_LKICK;
        default: return ATK_LEFT_HKICK;
    }
}

} // namespace

UpgradeWindow::UpgradeWindow(std::function<void()> onStart, std::function<void()> onClose)
    : Popup(kPanelScale, {.offset = {0, -26}}) {
    TextLabel& title = addTitle("UPGRADE TRAINING", {.size = 17});
    title.moveBy(units(0, -4));
    title.setZ(1); // over the preview panel's top
    addCloseButton(std::move(onClose));
    addSprite(body(), "ui-info_Dotted_line.png", {.offset = {kDividerX, -4}, .scale = {1, 0.85f}});
    addCoach();
    addPreview();
    addStartButton(std::move(onStart));
}

void UpgradeWindow::addCoach() {
    // The coach stands a little more than a quarter of the window left of its middle, and a little lower.
    const Point coach{-0.275f * panelSize().width, -0.15f * panelSize().height};
    Sprite& badge = addSprite(body(), "tr-recuirt-up.png", {.offset = {coach.x, 52}});
    addLabel(badge, "UPGRADE", {.size = 8}, {.at = onNode(badge, 2 / 5.0f, 0.5f)});
    addLabel(badge, game().FacilityLv + 1, {.size = 8}, {.at = onNode(badge, 5 / 6.0f, 0.5f)});

    addPuppet(body(), {.id = CHAR_ROSTER_03, .team = game().MyTeam}, {.offset = coach, .scale = 0.55f})
        .hero()
        .m_iAniCode = showpiece(game().FacilityLv);

    addSprite(body(), "ui-pl_namebox.png", {.offset = {coach.x, -76}, .scale = {0.8f, 1}});
    addLabel(body(), {"운동해!", "Make Muscle!"}, {.size = 10, .koreanSize = 15}, {.offset = {coach.x, -76}});
}

void UpgradeWindow::addPreview() {
    // The start button is drawn over the panel's foot; its top keeps clear of the window's frame.
    addSprite(body(), "ui-info_R_back.png", {.offset = {kRightX, kPreviewY}, .scale = 0.8f});
    const int level = game().FacilityLv + 1;
    // Past the last level there is no session to look up, so the panel stays empty.
    if (level > kSessionsPerFacility) return;

    // Two rows of three around the panel's middle: index 4 gives column 4 % 3 - 1 = 0 and the
    // lower row, so x = 62 and y = 4 - 23 = -19. A seventh facility would land on the fourth.
    for (int index = 0; const Facility& facility : kFacilities) {
        const Point offset{kRightX + kPreviewPitch * static_cast<float>(index % 3 - 1),
                           kPreviewY + (index < 3 ? 23.0f : -23.0f)};
        addSprite(body(), sessionOf(facility.code, level).picture(), {.offset = offset, .scale = 0.3f});
        ++index;
    }
}

void UpgradeWindow::addStartButton(std::function<void()> onStart) {
    Button& button = addButton(body(), "tr-recuirt-bt1.png", std::move(onStart), {.offset = {kRightX, -67}});
    addLabel(button, "START UPGRADE", {.size = 7}, {.offset = {0, 10}, .z = 1});
    addSprite(button, "ui-jewel.png", {.offset = {-17, -5}, .scale = 0.65f, .z = 1});
    addLabel(button, upgradePrice(game()), {.size = 15}, {.offset = {-7, -5}, .anchor = kLeftMiddle, .z = 1});
}

} // namespace mv::training
