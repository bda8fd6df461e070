/*
 * Lets the player pick a team from a carousel of cards, each with a logo, an animated hero, his
 * facts and a select button. The constructor builds the cards and schedules the check that freezes
 * heroes away from the centre. MenuSelect() fills the record for the chosen team and goes on to
 * the scene that writes the first save; going back leads to the title.
 */
#include "app/TeamSelectScene.h"

#include "state/Names.h"
#include "state/NewGame.h"
#include "state/SaveFolder.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Carousel.h"
#include "ui/Puppet.h"
#include "ui/Widgets.h"

namespace mv::app {

namespace {

constexpr std::string_view kCard = "mt-team.png";

Carousel::Setup teamCarousel() {
    return {.count = kTeamCount,
            .pitch = pictureSize(kCard).width,
            .shortestSwipe = 50,
            .longDragsSkip = true,
            .y = -28,
            .dotsY = -147};
}

/// The three boxes beside the hero: who he is, his skill and his temper.
void addFacts(Node& card, int team, const aniHero& hero) {
    Node& name = addGroup(card, {.offset = {59, 38}});
    addSprite(name, fieldPositionBadge(hero.m_iPosition, VARIANT_1), {.offset = {0, 7}});
    // The name is fitted to a width of 64, so that a long one stays within its box.
    addLabel(name, Get_Player_String_Name(team, CHAR_TEAM_HERO), {.size = 10, .fit = {64, 0}}, {.offset = {0, -9}});

    // Our skill icons are drawn larger than their box: this one shrinks into it.
    Node& skill = addSprite(card, "ui-skill-back-box.png", {.offset = {59, -4}, .tint = kSkillBoxBlue});
    addSprite(skill, characterSkillIcon(CHAR_TEAM_HERO, team), {.scale = 0.6f});

    const TendencyBadge& badge = tendencyBadge(hero.m_iTendency);
    Node& tendency = addGroup(card, {.offset = {59, -48}});
    addSprite(tendency, badge.icon, {.offset = {0, 7}});
    addLabel(tendency, badge.label, {.size = 10, .color = badge.color}, {.offset = {0, -11}});
}

} // namespace

TeamSelectScene::TeamSelectScene() : Screen(SCENE_TEAM_SELECT), m_carousel(add<Carousel>(1, teamCarousel())) {
    game().PrevScene = SCENE_TEAM_SELECT;
    addTiledBackground(*this);
    // Teams count from 1 and cards from 0: team 1 is on card 0.
    for (int team = 1; team <= kTeamCount; ++team) addCard(team);
    m_carousel.onRelease = [] { audio().playEffect("team-scroll.mp3"); };
    schedule(&TeamSelectScene::freezeSideCards);
}

void TeamSelectScene::addCard(int team) {
    Node& card = m_carousel.card(team - 1);
    addSprite(card, kCard);
    // Our logos are larger than the card's header: a smaller one stays inside it.
    addSprite(card, teamLogo(team), {.offset = {-72, 80}, .scale = 0.72f});
    addSprite(card, teamNamePicture(team), {.offset = {21, 80}});
    addSprite(card, "ui-base.png", {.offset = {-38, -52}});

    Puppet& puppet = addPuppet(card, {.id = CHAR_TEAM_HERO, .team = team}, {.offset = {-42, -50}});
    puppet.hero().m_iHeight = HEIGHT_SHORT;
    puppet.hero().m_iAniCode = ACT_WAIT;
    // Kept in card order, which freezeSideCards() relies on to match heroes with cards. The
    // pointers do not own the puppets.
    m_heroes.push_back(&puppet);
    // Needs the puppet first, since position and temper are read from its hero.
    addFacts(card, team, puppet.hero());

    addButton(m_carousel.controls(team - 1), "ui-selectbt.png", [this, team] { MenuSelect(team); },
              {.offset = {0, -86}});
}

void TeamSelectScene::freezeSideCards() {
    // The index moves on with each hero, so hero 0 is tested against card 0, and only a centred
    // one is animated.
    for (int index = 0; Puppet * hero : m_heroes) hero->setFrozen(!m_carousel.isCentred(index++));
}

void TeamSelectScene::MenuSelect(int team) {
    Set_Fst_Data(game(), gameRandom(), team);
    // Whoever has a save has played before.
    game().tutorialStage = saveFolder().hasSave() ? TUTORIAL_OFF : TUTORIAL_WELCOME;
    audio().playEffect("button.mp3");
    audio().stopMusic();
    // The next scene opens once the door has closed, and itself begins with a shut door, so the
    // change is hidden.
    close_Door([] { openScreen(route::DataSaveScene); });
}

// Shared by the back key and the back button, which differ only in their sound. No team data is
// written on this way out.
void TeamSelectScene::backToTitle(std::string_view sound) {
    audio().playEffect(sound);
    audio().stopMusic();
    openScreen(route::MainTitleScene);
}

} // namespace mv::app
