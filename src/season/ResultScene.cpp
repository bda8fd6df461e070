/*
 * Presents the outcome of my match, books it and picks the screen that follows. The constructor
 * first draws the score board, the team's level bar and the duel from the figures as the match
 * left them, and only then calls bookPlayedMatch. When the level bar reports a new level,
 * start_Get_Fan shows the fans it brings. start_Next waits for the score board to finish and then
 * chooses the way on by postGameSig and GameKind.
 */
#include "season/ResultScene.h"

#include "engine/Log.h"
#include "notices/RankLayer.h"
#include "season/StreakCheer.h"
#include "state/Booking.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "state/Schedule.h"
#include "team/StatsLayer.h"
#include "ui/Badges.h"
#include "ui/Puppet.h"
#include "ui/Tally.h"

namespace mv::season {

namespace {

constexpr int kCheeredStreak = 5;
constexpr int kNotoriousLosingStreak = 10;
constexpr int kFirstGloat = 100; ///< only a winner of mine says this one
constexpr int kGloatCount = 7;
constexpr float kPanelsY = -41;
/// The ballpark picture's inside, within its frame, and that inside's middle from the picture's.
constexpr Size kParkInside{224, 125};
constexpr Point kParkInsideMiddle{0, 1.5f};

struct FanLook {
    int type;
    int look = 1;
};

std::vector<FanLook> fansWonAt(int teamLevel) {
    // At most two entries, as start_Get_Fan has one place either side of the logo. Levels without
    // a case of their own, such as 10, show the cheerleader.
    switch (teamLevel) {
        case 2: return {{TYPE_LOSER}};
        case 3: return {{TYPE_ORANGE}};
        case 4: return {{TYPE_DRUNKEN}};
        case 5: return {{TYPE_DEMO}, {TYPE_BUTCHER}};
        case 6: return {{TYPE_WRESTLER}};
        case 7: return {{TYPE_MODEL}, {TYPE_MODEL, 2}};
        case 8: return {{TYPE_CHILDREN}, {TYPE_CHILDREN, 2}};
        case 9: return {{TYPE_CLEANING}, {TYPE_CLEANING, 2}};
        default: return {{TYPE_CHEERLEADER}};
    }
}

Puppet::Cast heroOf(int team, int side) {
    // A team without a stored hero is shown with one of level 1.
    const PlayerStrt_* hero = game().findPlayer(team, CHAR_TEAM_HERO);
    return {.team = team, .level = hero ? hero->lv : 1, .side = side};
}

/// In an event without another team, an umpire stands in.
Puppet::Cast opponent() {
    const Pairing today = todaysGames(game()).pairing(1);
    const bool teamless = isEventWithoutOpponent(today.sideA) || isEventWithoutOpponent(today.sideB);
    if (!teamless && isTeam(game().CurrentEnemy)) return heroOf(game().CurrentEnemy, 2);
    // An umpire has no team, so his type is passed as its distance from the type of team 0.
    return {.id = 2, .team = TYPE_JUDGE - teamType(0), .side = 2};
}

/// In the Latin font in either language; its Korean letters come from the Korean font.
Words gloat() {
    // After a win 100 + random(7) gives 100 to 106; after a loss 101 + random(6) gives 101 to 106,
    // so the end of the range stays the same.
    const int skipped = game().GameResult > 0 ? 0 : 1;
    Words words = Trash_Talk(kFirstGloat + skipped + random(kGloatCount - skipped));
    words.font = Font::Latin;
    return words;
}

} // namespace

std::string_view matchVerdict() {
    return game().GameResult > 0 ? "YOU WIN!!" : "YOU LOSE!";
}

ResultScene::ResultScene() {
    GameData& data = game();
    data.betMoney = 0;
    seedRandomFromClock();
    audio().playEffect(Name("lol{}.mp3", 1 + random(3)));

    // The stars are taken out of the game data as they are shown, so they are not announced twice;
    // after a loss none are shown and the field is left alone.
    announce(matchVerdict(), data.GameResult > 0 ? std::exchange(data.ResultStar, 0) : 0);
    addScoreBoard();
    addTeamPanel();
    addDuel();
    if (data.postGameSig < 1) openDoor();
    if (data.StrghtWin >= kCheeredStreak) add<StreakCheer>(kOverlayZ - 1, data.StrghtWin);

    // Has to follow the panels, which read gold, experience and today's opponent as they were
    // before booking; loseCnt below is read after it.
    bookPlayedMatch(data, gameRandom(), host());
    logDebug("loseCnt: {}", data.loseCnt);
    if (data.loseCnt >= kNotoriousLosingStreak) host().showachi(ACHI_LOSE_STREAK_10);
    offerPopups<notices::RankLayer, team::StatsLayer>();
}

void ResultScene::addScoreBoard() {
    const GameData& data = game();
    m_scoreBoard = &stage().add<ScoreBoard>(1, ScoreBoard::Figures{.score = {data.MyScore, data.MyExtraScore},
                                                                   .gold = {data.MyGold, data.MyExtraGold},
                                                                   .jewels = {data.MyJewel, data.MyExtraJewel},
                                                                   .best = data.MyBest});
    m_scoreBoard->setPosition(units(0, 50));
}

void ResultScene::addTeamPanel() {
    Node& panel = addGroup(stage(), {.offset = {-120, kPanelsY}});
    addSprite(panel, "re-leftbar.png");
    addSprite(panel, "ui-base.png", {.offset = {0, -22}});
    addSprite(panel, teamLogo(game().MyTeam), {.offset = {0, 7}});
    addSprite(panel, teamNamePicture(game().MyTeam), {.offset = {0, 50}, .scale = 0.9f});
    m_pNewIcons = &addGroup(panel, {.offset = {0, -14}, .z = 2});

    const teamStrt_& team = game().myTeamData();
    auto& bar = panel.add<LevelBar>(1, "ui-lv1.png", "ui-Levelicon.png", 1.25f);
    bar.setPosition(units(-56, -49));
    // Set before countUp starts, so that no level-up is missed.
    bar.onLevelUp = [this](int level) { start_Get_Fan(level); };
    bar.countUp(team.lv, team.Xp, team.XpAdd, MAX_XP_TEAM, atLeastTwoAFrame);
    if (team.XpAdd > 0) audio().playEffect("ex-up.mp3");
}

void ResultScene::addDuel() {
    Node& park = addGroup(stage(), {.offset = {82, kPanelsY}});
    addSprite(park, "re-ballpark.png");
    // The beaten one's shoes would reach over the frame.
    Node& field = park.add<Node>(10);
    field.setContentSize(kParkInside * unitIn(park));
    applyPlace(field, {.offset = kParkInsideMiddle, .z = 10});
    field.setClipsChildren(true);

    Puppet::Cast winner = heroOf(game().MyTeam, 1);
    Puppet::Cast loser = opponent();
    // A streak below 1 makes my hero the beaten one, so the two change roles. Each keeps its own
    // side number, since that is part of the cast.
    if (game().StrghtWin < 1) std::swap(winner, loser);
    aniHero& beaten =
        addPuppet(field, loser, {.offset = Point{76, -52} - kParkInsideMiddle, .scale = 0.9f, .z = 10}).hero();
    beaten.m_iAniCode = ACT_RESULT_HIT;
    beaten.m_fFacing = -1;
    addPuppet(field, winner, {.offset = Point{-8, -54} - kParkInsideMiddle, .scale = 0.95f, .z = 10})
        .hero()
        .m_iAniCode = ACT_RESULT_ATT;

    constexpr int kBalloonZ = 100; ///< over both figures
    addSprite(park, "tu-Balloon.png", {.offset = {-68, 32}, .scale = {-0.75f, 0.75f}, .z = kBalloonZ});
    addLabel(park, gloat(), {.size = 13, .color = kBlack, .shadow = {}, .fit = {76, 44}},
             {.offset = {-68, 39}, .z = kBalloonZ});
}

void ResultScene::start_Get_Fan(int level) {
    // The icons of an earlier level go first, or those of a second level-up would pile up on them.
    m_pNewIcons->removeAllChildren();
    // They stand either side of the logo.
    for (float x = -52; const FanLook& fan : fansWonAt(level)) {
        addSprite(*m_pNewIcons, "re-m_light.png", {.offset = {x, 0}, .scale = 1.1f});
        addSprite(*m_pNewIcons, Name("UI_head13-{}-{}.png", fan.type, fan.look), {.offset = {x, 0}});
        // The sign changes after each fan: the first stands at -52, a second at 52.
        x = -x;
    }
    Node& badge = addGroup(*m_pNewIcons, {.offset = {-62, 27}, .scale = 0});
    addSprite(badge, "re-newbox.png");
    addLabel(badge, "NEW!", {.size = 13}, {.offset = {0, 3}});
    badge.run(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1)}));
}

void ResultScene::start_Next() {
    if (!m_scoreBoard->isDone()) return;
    audio().playEffect("button.mp3");
    game().NextScene = SCENE_MAIN_MENU;
    // Cleared as it is read, so the bracket is shown once for this match. It is asked before the
    // kind of match: a game with the signal set goes to PostMatches whatever its kind.
    if (std::exchange(game().postGameSig, 0) > 0) {
        leaveTo(route::PostMatches);
    } else if (game().GameKind == MATCH_LEAGUE) {
        leaveTo(route::GetXPScene);
    } else {
        leaveByDoor(SCENE_MAIN_MENU);
    }
}

} // namespace mv::season
