#include "training/UpgradeWindow.h"

#include "training/Admission.h"
#include "ui/Puppet.h"

namespace mv::training {

namespace {

constexpr float kLeftX = -100;
constexpr float kRightX = 62;

/// The better the facility, the better the blow.
int showpiece(int facilityLevel) {
    switch (facilityLevel) {
        case 1: return ATK_LEFT_JAP;
        case 2: return ATK_LEFT_STRGT;
        case 3: return ATK_RIGHT_LKICK;
        default: return ATK_LEFT_HKICK;
    }
}

} // namespace

UpgradeWindow::UpgradeWindow(std::function<void()> onStart, std::function<void()> onClose)
    : Popup({0.92f, 0.8f}, {.offset = {0, -26}}) {
    addTitle("UPGRADE TRAINING", titleStyle(19, kGoldTitle)).moveBy(units(0, -4));
    addCloseButton(std::move(onClose));
    addSprite(body(), "ui-info_Dotted_line.png", {.offset = {-40, -12}, .scale = {1, 0.7f}});
    addCoach();
    addPreview();
    addStartButton(std::move(onStart));
}

void UpgradeWindow::addCoach() {
    Sprite& badge = addSprite(body(), "tr-recuirt-up.png", {.offset = {kLeftX, 52}});
    addLabel(badge, "UPGRADE", {.size = 13}, {.at = onNode(badge, 0.44f, 0.5f)});
    addLabel(badge, game().FacilityLv + 1, {.size = 16}, {.at = onNode(badge, 5 / 6.0f, 0.5f)});

    addSprite(body(), "ui-base.png", {.offset = {kLeftX, -46}});
    addPuppet(body(), {.id = CHAR_ROSTER_03, .team = game().MyTeam}, {.offset = {kLeftX - 4, -46}, .scale = 0.55f})
        .hero()
        .m_iAniCode = showpiece(game().FacilityLv);

    addSprite(body(), "ui-pl_namebox.png", {.offset = {kLeftX, -76}, .scale = {0.9f, 0.85f}});
    addLabel(body(), {"운동해!", "Make Muscle!"}, {.size = 14}, {.offset = {kLeftX, -76}});
}

void UpgradeWindow::addPreview() {
    addSprite(body(), "ui-info_R_back.png", {.offset = {kRightX, 12}, .scale = {0.94f, 0.48f}});
    const int level = game().FacilityLv + 1;
    if (level > kSessionsPerFacility) return;

    for (int index = 0; const Facility& facility : kFacilities) {
        const Point offset{kRightX + 59.0f * (index % 3 - 1), index < 3 ? 35.0f : -11.0f};
        addSprite(body(), sessionOf(facility.code, level).picture(), {.offset = offset, .scale = 0.33f});
        ++index;
    }
}

void UpgradeWindow::addStartButton(std::function<void()> onStart) {
    Button& button = addButton(body(), "tr-recuirt-bt1.png", std::move(onStart), {.offset = {kRightX, -67}});
    addLabel(button, "START UPGRADE", {.size = 12}, {.offset = {0, 10}, .z = 1});
    addSprite(button, "ui-jewel.png", {.offset = {-17, -5}, .scale = 0.8f, .z = 1});
    addLabel(button, upgradePrice(game()), {.size = 17}, {.offset = {-5, -5}, .anchor = kLeftMiddle, .z = 1});
}

} // namespace mv::training
