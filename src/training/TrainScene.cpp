#include "training/TrainScene.h"

#include "engine/Random.h"
#include "training/Admission.h"
#include "ui/Backdrops.h"
#include "ui/Door.h"
#include "ui/Puppet.h"
#include "ui/Widgets.h"

namespace mv::training {

namespace {

constexpr int kColumns = 3;
constexpr float kGap = 15;
constexpr float kOvershoot = 10;
constexpr int kDoorZ = 1000;

/// Puts a player on the button who does the facility's exercise. The total facility's picture needs none.
void addDemonstration(Node& button, FacilityCode facility) {
    if (facility == FACILITY_TOTAL) return;
    const float across = facility == FACILITY_COMBO ? 1 / 3.5f : 0.5f;
    // Half size against the button's picture on every window: at a fixed half in the window's points the figure would
    // shrink against its picture as the window grows.
    Puppet& puppet = addPuppet(button, {.id = CHAR_ROSTER_00 + (facility - FACILITY_SPEED), .team = game().MyTeam},
                               {.at = onNode(button, across, 0.1f), .scale = 0.5f, .z = 2});
    aniHero& hero = puppet.hero();
    switch (facility) {
        case FACILITY_SPEED: hero.m_iAniCode = MOVE_RUN; break;
        case FACILITY_POWER:
            hero.m_iAniCode = ANI_EVENT_BARBEL; // first: a player at rest would drop the barbell at once
            hero.getObject(OBJ_BARBELL, 0, 10);
            hero.m_pHandObject->setScale(1.5f);
            hero.m_pRightHand->setZ(-3); // the bar, in that hand, passes behind the head
            break;
        case FACILITY_HEALTH: hero.m_iAniCode = ACT_GUARD; break;
        case FACILITY_DODGE: {
            hero.m_iAniCode = ACT_ESCAPE;
            const Point step{15, 0}; // points of the button, whatever the window
            puppet.run(act::forever(act::sequence({act::moveBy(0.2f, -step), act::moveBy(0.2f, step)})));
            break;
        }
        default:
            hero.m_iAniCode = ANI_DEMO_COMBO;
            addSprite(button, "tr-Punchingbag.png", {.at = onNode(button, 1 / 1.25f, 1 / 1.75f), .z = 1});
    }
}

} // namespace

TrainScene::TrainScene() : Screen(SCENE_TRAIN) {
    closeBannerUnlessTutorial();
    addTiledBackground(*this, 0, {.overlap = 3, .above = 50});
    // The hall's own door: it slides apart under the top bar, not over it.
    add<Door>(kDoorZ, Door::State::Shut).open(Door::Sound::None);
    playKeptEffect("bat-swing.mp3"); // a facility chosen at once cuts it short
    for (int index = 0; const Facility& facility : kFacilities) addFacility(facility, index++);
}

void TrainScene::addFacility(const Facility& facility, int index) {
    const int row = index / kColumns;
    const Size size = pictureSize(facility.button);
    const float height = pictureSize("tr-power.png").height;
    const float pitch = size.width + kGap * unit();
    const float rowY = row == 0 ? height / 6 + 2.5f * unit() : -height / 1.25f - 2.5f * unit();
    const Point place = windowCentre() + Point{(index % kColumns - 1) * pitch, rowY};
    Button& button =
        addButton(*this, facility.button, [this, code = facility.code] { enterFacility(code); }, {.at = place});
    addDemonstration(button, facility.code);

    // The rows sweep in from opposite sides, a little too far.
    const float from = row == 0 ? 1 : -1;
    const float entryY = from * (height / 2 + 5 * unit());
    button.setPosition(place.x + from * windowSize().width, windowCentre().y + entryY);
    button.run(act::sequence(
        {act::moveTo(0.2f, place - units(from * kOvershoot, 0)), act::moveTo(0.1f * (1 + random(3)), place)}));
}

void TrainScene::enterFacility(FacilityCode facility) {
    if (!m_tutor.allows(tutorial::hall::kMayChoose)) return;
    game().PrevScene = SCENE_TRAIN;
    game().NextScene = facility;
    audio().playEffect("button.mp3");
    leaveTo(route::TrainSelectScene);
}

void TrainScene::start_BackBt() {
    if (inTutorial(game())) return;
    audio().playEffect("back-button.mp3");
    audio().stopMusic();
    leaveByDoor(SCENE_MAIN_MENU_FROM_TRAIN, TopBarOnLeaving::Hide, SlamOnLeaving::Cut);
}

void TrainScene::plus_Bts() {
    if (!inTutorial(game())) leaveByDoor(SCENE_JEWEL_STORE);
}

void TrainScene::BackPressed() {
    audio().playEffect("touch-start.mp3");
    Screen::BackPressed();
}

} // namespace mv::training
