/*
 * Plays the opening comic from a table of cuts. playCut() shows one cut, runs its special
 * direction and sounds, then schedules itself for the next; m_cut remembers the place. Running out
 * of cuts or a touch leads to end(), which drops the story's sheets and opens the shared loader.
 */
#include "app/StoryScene.h"

#include <array>

#include "engine/Random.h"
#include "state/GameData.h"
#include "ui/Metrics.h"

namespace mv::app {

namespace {

// The story has one size of sheet, which is stretched by the resolution factor.
constexpr std::array kSheets{"st-sheet-1.plist", "st-sheet2-1.plist", "st-sheet3-1.plist"};

constexpr float kSlamSeconds = 0.1f;
// The fading cut lasts 1.51 seconds, slightly longer, so the fade is done before the next picture
// stops all actions.
constexpr float kFadeSeconds = 1.5f;

} // namespace

struct StoryScene::Cut {
    float seconds;              ///< until the next
    std::string_view picture{}; ///< none keeps the last
    float slamFrom = 1;         ///< the scale that the picture arrives from
    void (StoryScene::*direction)() = nullptr;
    std::array<std::string_view, 3> effects{};
};

// Played from top to bottom, about 42 seconds in all. Order matters: side panels are placed around
// the picture of the cut before them, and a brawl that is started needs a later cut to stop it.
const StoryScene::Cut StoryScene::kCuts[] = {
    // Another game is lost, and the owner has had enough.
    {1.5f, "st-1.png", 3, nullptr, {"hit1-1.mp3"}},
    {1.5f, "st-2.png", 1, nullptr, {"lossboo.mp3"}},
    {1.51f, "", 1, &StoryScene::fadeOut},
    {4, "st-3.png", 1, &StoryScene::fadeIn},
    {3, "st-4.png", 1, nullptr, {"tu-yell1.mp3"}},
    // The next game: a ball goes astray.
    {3, "st-5.png", 3, nullptr, {"bat-hit.mp3"}},
    {1, "st-6_2.png", 1, &StoryScene::showLeftPanel},
    {1, "", 1, &StoryScene::showMiddlePanel},
    {2, "", 1, &StoryScene::showRightPanel},
    // The benches empty, and the crowd loves it.
    {2, "st-8.png", 1, &StoryScene::strikeUpTheBand},
    {2, "st-7.png", 3, nullptr, {"jud-die.mp3", "cheer.mp3"}},
    {2, "st-10.png", 4, nullptr, {"victory.mp3", "cheer.mp3"}},
    {2, "st-9.png", 5, nullptr, {"hero-die.mp3", "hit2.mp3", "cheer.mp3"}},
    {2.2f, "st-11.png", 8, &StoryScene::startBrawl, {"mercenary-die.mp3", "hit1-1.mp3"}},
    {2, "st-12.png", 8, &StoryScene::stopBrawl, {"fan-rush-mario.mp3", "character-get.mp3"}},
    // So does the owner.
    {2, "st-13.png", 8, &StoryScene::fallSilent, {"big-bat.mp3"}},
    {3, "st-14.png", 1, &StoryScene::countTheTakings, {"tu-laugh.mp3"}},
    {3, "st-15.png", 0},
    {3, "st-16.png", 0},
    {0.3f, "", 1, &StoryScene::flyAway},
};

StoryScene::StoryScene() : m_scale(unit()) {
    seedRandomFromClock();
    for (const char* sheet : kSheets) frames().loadSheet(sheet);
    m_picture.setPosition(windowCentre());
    audio().playEffect("bgm-win.mp3");
    scheduleOnce(&StoryScene::playCut, 0.3f);
}

void StoryScene::touchesBegan(Touches) {
    fallSilent();
    end();
}

void StoryScene::playCut() {
    if (m_cut == std::size(kCuts)) return end();

    const Cut& cut = kCuts[m_cut++];
    if (!cut.picture.empty()) {
        // A slam or fade still running would otherwise go on changing the new picture.
        m_picture.stopAllActions();
        m_picture.setFrame(cut.picture);
        // With slamFrom 3 the picture starts at three times its size and shrinks into place in a
        // tenth of a second; with 0 it grows from nothing, and with 1 it simply appears.
        m_picture.setScale(cut.slamFrom * m_scale);
        m_picture.run(act::scaleTo(kSlamSeconds, m_scale));
    }
    // Runs before the cut's own effects, because fallSilent() would cut them off if it came after.
    if (cut.direction) (this->*cut.direction)();
    for (const std::string_view effect : cut.effects) {
        if (!effect.empty()) audio().playEffect(effect);
    }
    scheduleOnce(&StoryScene::playCut, cut.seconds);
}

void StoryScene::end() {
    for (const char* sheet : kSheets) frames().unloadSheet(sheet);
    game().NextScene = SCENE_MAIN_MENU;
    openScreen(route::FstLoader);
}

void StoryScene::fadeOut() {
    m_picture.run(act::fadeOut(kFadeSeconds));
}

void StoryScene::fadeIn() {
    m_picture.run(act::fadeIn(kFadeSeconds));
}

void StoryScene::showLeftPanel() {
    // The cut has already set the middle panel's frame. Hiding it lets the left one appear alone;
    // the next cut only has to show it.
    m_picture.hide();
    addSidePanel("st-6_1.png", -1);
}

void StoryScene::showMiddlePanel() {
    m_picture.show();
}

void StoryScene::showRightPanel() {
    addSidePanel("st-6_3.png", 1);
}

void StoryScene::addSidePanel(std::string_view frame, float side) {
    Sprite& panel = m_sidePanels.add<Sprite>(0, frame);
    panel.setScale(m_scale);
    // One full picture width to the left (-1) or right (1), so the three panels stand edge to
    // edge.
    panel.setPosition(m_picture.position() + Point{side * m_picture.width() * m_scale, 0});
}

void StoryScene::strikeUpTheBand() {
    m_sidePanels.hide();
    audio().playMusic("bgm-win.mp3", Audio::Repeat::Loop);
}

void StoryScene::startBrawl() {
    schedule(&StoryScene::throwPunch, 0.2f);
}

void StoryScene::throwPunch() {
    // Each cry is drawn for separately, so a punch may bring several or none.
    for (const char* cry : {"mercenary-die.mp3", "hero-die.mp3", "die.mp3"}) {
        if (random(3) == 0) audio().playEffect(cry);
    }
    audio().playEffect(Name("hit{}.mp3", 1 + random(3)));
    // Back to the base size, so each punch swells from the same point. The swelling takes 0.1
    // seconds and punches come every 0.2, so they do not overlap.
    m_picture.setScale(m_scale);
    m_picture.run(act::scaleTo(kSlamSeconds, 1.1f * m_scale));
}

void StoryScene::stopBrawl() {
    unschedule(&StoryScene::throwPunch);
}

void StoryScene::fallSilent() {
    audio().stopAllEffects();
    audio().stopMusic();
}

void StoryScene::countTheTakings() {
    audio().playMusic("bgm-menu.mp3", Audio::Repeat::Loop);
}

void StoryScene::flyAway() {
    // Both actions run together and take 0.2 seconds, within the cut's 0.3, so he is gone before
    // end().
    m_picture.run(act::moveTo(0.2f, onWindow(-0.5f, 2)));
    m_picture.run(act::rotateBy(0.2f, 180));
}

} // namespace mv::app
