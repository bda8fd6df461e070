/*
 * Plays the training screens through a scripted session: the hall, the choice of session, the
 * choice of player and the result. A test sets the game's fields first, opens a scene by name,
 * then taps and waits in the script's commands. What the script cannot express, such as drawing
 * order, boxes or a puppet's state, is read by walking the running scene. The game state outlives
 * each scene, so tests that loop set the fields they depend on again.
 */
#include <map>
#include <ranges>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "state/Characters.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "team/Portrayal.h"
#include "ui/Door.h"
#include "ui/Metrics.h"
#include "ui/Puppet.h"
#include "ui/Screen.h"
#include "ui/Tally.h"
#include "ui/TopMenuLayer.h"

namespace mv::training {
namespace {

class TrainingScreens : public testing::Test {
protected:
    TrainingScreens() { m_session.newGame(3); }

    /// The player on the list's first card.
    static PlayerStrt_& firstPlayer() {
        // Skips empty records and needs at least one player in the team. The reference leads into
        // the game itself, so tests wound, level or replace him through it, before opening the
        // screen that shows him.
        return *std::ranges::find_if(game().TeamPlayer[game().MyTeam], &PlayerStrt_::exists);
    }

    // Stands in for a finished training. The code, the score and the trainee must be set before
    // the scene opens, because the result is worked out and booked on opening.
    void openResult(int code, int score) {
        game().NextScene = code;
        game().miniScore = score;
        game().TrainPlayerId = firstPlayer().name;
        m_session.open("MiniResultScene");
    }

    drive::Session m_session;
};

TEST_F(TrainingScreens, TheLifterKeepsHisBarbellBehindHisHead) {
    m_session.run("open TrainScene; wait 90");
    int barbells = 0;
    std::vector<const Node*> drawn; ///< from the back
    const aniHero* lifter = nullptr;
    director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
        drawn.push_back(&node);
        auto* puppet = dynamic_cast<Puppet*>(&node);
        if (puppet && puppet->hero().m_iAniCode == ANI_EVENT_BARBEL) {
            lifter = &puppet->hero();
            // Counts only a barbell that is shown. The assertion of exactly one below also ensures
            // that lifter is set before it is used.
            barbells += lifter->m_pHandObject->isShown();
        }
    });
    ASSERT_EQ(barbells, 1);
    // Compares places in the drawing list: whatever comes earlier is drawn first and so lies
    // behind.
    EXPECT_LT(std::ranges::find(drawn, lifter->m_pHandObject), std::ranges::find(drawn, lifter->m_pHead));
}

TEST_F(TrainingScreens, TheHallsDoorOpensUnderTheTopBar) {
    m_session.run("open TrainScene; wait 1");
    Scene& scene = *director().runningScene();
    // Climbs to the node's ancestor directly under the scene. Depths can be compared only between
    // siblings, so the door and the top bar are judged by these layers and not by their own z. The
    // node must belong to the scene, or the climb finds no end.
    const auto layerOf = [&scene](const Node& node) {
        const Node* layer = &node;
        while (layer->parent() != &scene) layer = layer->parent();
        return layer;
    };
    const Node* door = nullptr;
    const Node* topBar = nullptr;
    // Walks hidden nodes as well and keeps the first match of each kind.
    scene.walk(Node::Walk::All, [&](Node& node) {
        if (!door && dynamic_cast<Door*>(&node)) door = &node;
        if (!topBar && dynamic_cast<TopMenuLayer*>(&node)) topBar = &node;
    });
    ASSERT_TRUE(door && topBar);
    EXPECT_LT(layerOf(*door)->z(), layerOf(*topBar)->z());
}

TEST_F(TrainingScreens, APlayerWhoIsOutStartsOnlyAfterARedBall) {
    firstPlayer().season_out = 1;
    // The first tap on start comes before a card is chosen, so nothing happens. With the wounded
    // player chosen, start only raises the popup, and neither the training nor the gold is spent.
    // The ball then heals him and is used up.
    m_session.run(R"(set MyHeal 1; set TrainCnt 1; set NextScene 3006; open TrainPlayerScene; wait 5
        tap "ui-pl_startgamebt.png"; expect TrainPlayerScene
        tap 75 198; tap "ui-pl_startgamebt.png"; expect "PLAYER FIRST"; expect TrainCnt 1; expect MyGold 5000
        back; wait 2; expect TrainPlayerScene; expect no "PLAYER FIRST"; expect "ui-out.png"
        tap "ui-pl_recoverbt.png"; wait 15; tap "OK"; expect MyHeal 0; expect no "ui-out.png")");

    // The next screen is replaced by an empty layer just before the start that should succeed.
    // That start takes the one training and 900 gold, 5000 down to 4100.
    static constexpr RouteEntry kOnward[] = {{route::Mini_RunGame_tutorial, buildScene<Layer>}};
    installRoutes(kOnward);
    m_session.run(R"(tap "ui-pl_startgamebt.png"; until Mini_RunGame_tutorial; expect TrainCnt 0; expect MyGold 4100)");
}

TEST_F(TrainingScreens, TheRedBallsRefusalClicksAsItClosesAndTheStartsDoesNot) {
    m_session.run(R"(set TrainCnt 1; set NextScene 3006; open TrainPlayerScene; wait 5; tap 75 198
        tap "ui-pl_recoverbt.png"; wait 15; expect "YOU STRONG, DUDE!")");
    // Counted with the popup already open, so the sounds made on the way there do not enter the
    // difference.
    const int clicks = m_session.timesPlayed("skill-get.mp3");
    m_session.run(R"(tap "OK"; wait 2; expect no "YOU STRONG, DUDE!")");
    EXPECT_EQ(m_session.timesPlayed("skill-get.mp3"), clicks + 1);

    firstPlayer().season_out = 1;
    m_session.run(R"(tap "ui-pl_startgamebt.png"; wait 15; expect "PLAYER FIRST")");
    // Counted again after this popup opens, so that closing it alone must add nothing.
    const int refused = m_session.timesPlayed("skill-get.mp3");
    m_session.run(R"(tap "OK"; wait 2; expect no "PLAYER FIRST"; expect TrainPlayerScene)");
    EXPECT_EQ(m_session.timesPlayed("skill-get.mp3"), refused);
}

TEST_F(TrainingScreens, ACardOpensToATouchNearItsPortraitThatStaysNearIt) {
    // A finger that moves must stay within 30 units of the portrait's middle; one that comes down within 40 and lifts
    // without moving taps too. A vertical drag scrolls the card along with the finger.
    struct Case {
        Point down;
        std::optional<Point> movedTo; ///< from the first portrait's middle, in units
        bool opens;
    };
    // At 38 units a still touch opens the card, at 42 it does not. A finger down at 36 that
    // reports a move to the very same place fails, because the tighter limit of 30 then applies. A
    // sideways move to 31 fails too, while 31 upwards passes since the card has followed the
    // finger.
    const Case cases[] = {{{0, 0}, {}, true},           {{38, 0}, {}, true},           {{0, -42}, {}, false},
                          {{0, 0}, Point{29, 0}, true}, {{0, 0}, Point{31, 0}, false}, {{36, 0}, Point{36, 0}, false},
                          {{0, 0}, Point{0, 31}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down.x << "," << c.down.y << (c.movedTo ? " moved" : ""));
        // Clears the choice of the case before, which would otherwise pass for a tap that worked.
        game().TrainPlayerId = CHAR_NONE;
        m_session.run("set NextScene 3006; open TrainPlayerScene; wait 5");
        Point portrait;
        // Finds the portrait by its frame name. Its world box is divided by unit() because the
        // script's touch commands take units.
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->frameName() == What_HeadName(firstPlayer().name, game().MyTeam))
                portrait = node.worldBox().centre() * (1 / unit());
        });
        const Point down = portrait + c.down;
        // The end point is measured from the portrait's middle, not from where the finger came
        // down; without a move it is the same point.
        const Point up = portrait + c.movedTo.value_or(c.down);
        const std::string move = c.movedTo ? fmt::format("move {} {}; ", up.x, up.y) : "";
        m_session.run(fmt::format("press {} {}; {}release {} {}; wait 2", down.x, down.y, move, up.x, up.y));
        EXPECT_EQ(game().TrainPlayerId == firstPlayer().name, c.opens);
    }
}

TEST_F(TrainingScreens, TheRobotsCogsAndTheLeatherGirlsHairSitOnTheTraineeAsOnHisCard) {
    const float unit = game().resolutionFactor;
    // The robot's shift changes with his level, from -5 across at level 5 to -26 at level 9; the
    // other character has none.
    const struct {
        int id, level;
        Point shift;
    } cases[] = {{CHAR_ROBOT, 5, {-5, -38}},
                 {CHAR_ROBOT, 8, {-25, -38}},
                 {CHAR_ROBOT, 9, {-26, -41}},
                 {CHAR_MERCENARY_6, 9, {0, 0}}};
    for (const auto& [id, level, shift] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", id, level));
        // Puts the character into the first record, so he appears on the first card, and keeps a
        // reference to set his level before the screen opens.
        PlayerStrt_& player = firstPlayer() = Get_Fst_PlayerStrt(id);
        player.lv = level;
        m_session.run("set NextScene 3006; open TrainPlayerScene; wait 5; tap 75 198; wait 5");
        const aniHero* hero = m_session.find<team::Portrayal>().hero();
        ASSERT_NE(hero, nullptr);
        // The table is in units, while the puppet holds its shift scaled by the resolution factor.
        // The draw offset must be the same for each character and level.
        EXPECT_EQ(hero->m_iDrawShift, shift * unit);
        EXPECT_EQ(hero->m_ptDrawOffset, (Point{-17, -44} * unit));
    }
}

TEST_F(TrainingScreens, OnlyTheLastTrainingsPopupLeadsToTheHub) {
    // Three popups in one visit. The one about no trainings left is first closed with back, which
    // stays on the screen, and the one about gold stays even on OK. Only OK on the first kind
    // moves on. The fields are changed while the scene is open, so each tap has to read them
    // afresh.
    m_session.run(R"(set TrainCnt 0; set NextScene 2069; open TrainSelectScene; wait 5
        tap 240 160; expect "TIME TO PLAY"; back; wait 2
        set TrainCnt 1; set MyGold 0; tap 240 160; wait 15; expect "ENOUGH GOLD"; tap "OK"; expect TrainSelectScene
        set TrainCnt 0; tap 240 160; wait 15; tap "OK"; until BridgeScene 5; expect NextScene 2063)");
}

TEST_F(TrainingScreens, ATapOnTheFrontCardBeginsNearAPointRightOfItsMiddle) {
    // It must begin within a card's width of a point half a card right of the middle, and end within three quarters of
    // a card of the middle.
    struct Case {
        float across, up; ///< from the middle, in card widths
        bool opens;
    };
    const float card = pictureUnits("tr-train-2-1.png").width;
    // The point to begin near lies at 0.5. From -0.6 it is 1.1 away, too far. From -0.5 and 0.3 up
    // it is about 1.04 away, also too far, although the end would be close enough. At 0.8 the
    // start is only 0.3 away, but the end is 0.8 from the middle and misses the limit of 0.75.
    for (const Case& c :
         {Case{-0.6f, 0, false}, {-0.5f, 0.3f, false}, {-0.2f, 0, true}, {0.6f, 0, true}, {0.8f, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.across << ", " << c.up);
        // With no trainings left, an opened card answers with the popup, which tells whether the
        // tap counted.
        m_session.run(fmt::format(R"(set TrainCnt 0; set NextScene 2069; open TrainSelectScene; wait 5
            tap {} {}; wait 2; expect {}"TIME TO PLAY")",
                                  240 + c.across * card, 160 + c.up * card, c.opens ? "" : "no "));
    }
}

TEST_F(TrainingScreens, TheCardsAreLetteredInTheGamesLanguage) {
    for (const auto& [language, lettered] :
         {std::pair{LANG_KOREAN, "tr-train-3-2-ko.png"}, std::pair{LANG_ENGLISH, "tr-train-3-2-en.png"}}) {
        game().textLanguage = language;
        m_session.run("set NextScene 2070; open TrainSelectScene; wait 5");
        const SpriteFrame* shown = nullptr;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            // The sprite keeps the name without a language in both cases, so the name cannot tell
            // which picture is on screen.
            if (sprite && sprite->frameName() == "tr-train-3-2.png") shown = sprite->frame().get();
        });
        ASSERT_TRUE(shown) << lettered;
        const FrameRef& baked = frames().find(lettered);
        // Same texture and same first texel mean the same piece of the atlas, which proves that
        // the lettered picture is the one drawn.
        EXPECT_TRUE(shown->texture == baked->texture && shown->firstTexel == baked->firstTexel) << lettered;
    }
}

TEST_F(TrainingScreens, TheResultsSmallCardGoesWithoutItsCaption) {
    openResult(TRAIN_HEALTH_2, 8);
    m_session.run("wait 5");
    std::vector<std::string> cards;
    director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->frameName().starts_with("tr-train-")) cards.emplace_back(sprite->frameName());
    });
    // The whole list is compared, so a second card or the captioned one would fail as well.
    EXPECT_EQ(cards, std::vector<std::string>{"tr-train-3-2-plain.png"});
    EXPECT_TRUE(frames().find("tr-train-3-2-plain.png"));
}

TEST_F(TrainingScreens, TheNewBestSignLiesBesideWhatItWouldHide) {
    // A total training levels both bars up at once; the first score is a new best.
    openResult(TRAIN_TOTAL_1, 20);
    m_session.run(R"(wait 200; expect "re-best.png")");
    struct Drawn {
        Rect box;
        int order; ///< from the back
    };
    // A multimap, because frames such as the stars appear several times. The size before each
    // insertion serves as the drawing order: the first sprite gets 0, the next 1.
    std::multimap<std::string, Drawn> shown;
    director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node))
            shown.emplace(sprite->frameName(), Drawn{node.worldBox(), static_cast<int>(shown.size())});
    });
    // Returns a lazy view into shown, so shown must stay alive and unchanged while the view is
    // used.
    const auto drawn = [&shown](const std::string& frame) {
        const auto [first, last] = shown.equal_range(frame);
        return std::ranges::subrange(first, last) | std::views::values;
    };
    const auto boxes = [&drawn](const std::string& frame) { return drawn(frame) | std::views::transform(&Drawn::box); };
    // Boxes that only touch, or share up to half a pixel in either direction, do not count as
    // overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        const float width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
        const float height = std::min(a.top(), b.top()) - std::max(a.y, b.y);
        return width > 0.5f && height > 0.5f;
    };
    const auto expectClear = [&](const std::string& mark, const std::string& under) {
        for (const Rect& a : boxes(mark)) {
            for (const Rect& b : boxes(under)) EXPECT_FALSE(overlap(a, b)) << mark << " over " << under;
        }
    };

    // Fixes the number of marks, since the loops below would pass without checking anything if
    // none were on screen.
    ASSERT_EQ(std::ranges::distance(boxes("re-newbox.png")), 2);
    for (const char* under : {"re-score.png", "ui-jewel.png"}) expectClear("re-best.png", under);
    // The sign may lie on a star's point, over it, but never on its middle.
    ASSERT_EQ(std::ranges::distance(drawn("ui-star.png")), 3);
    for (const Drawn& sign : drawn("re-best.png")) {
        for (const Drawn& star : drawn("ui-star.png")) {
            // A star's middle must stay free of the sign wherever the two meet, and where they
            // overlap the sign has to come later in the drawing order.
            EXPECT_FALSE(sign.box.contains(star.box.centre()));
            if (overlap(sign.box, star.box)) {
                EXPECT_GT(sign.order, star.order);
            }
        }
    }
}

TEST_F(TrainingScreens, AStatAtTheTopHasAnEmptyBar) {
    // A level gained on the screen is written anew, with a capital.
    for (const auto& [level, shown] : {std::pair(kMaxLevel, "lv.10"), {kMaxLevel - 1, "Lv.10"}}) {
        firstPlayer().def = {.lv = level, .xp = level < kMaxLevel ? MAX_XP_DEFFN(level) - 1 : 0};
        openResult(TRAIN_HEALTH_3, 8);
        m_session.run(fmt::format(R"(wait 60; expect "0/0"; expect "{}")", shown));
        director().runningScene()->walk(Node::Walk::All, [](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            // The same fill picture may appear elsewhere, so only those directly inside a LevelBar
            // are measured. An empty bar is a fill scaled to zero width.
            if (sprite && sprite->frameName() == "ui-helth.png" && dynamic_cast<LevelBar*>(node.parent())) {
                EXPECT_EQ(node.scaleX(), 0);
            }
        });
    }
}

TEST_F(TrainingScreens, ABarIsWrittenAnewAsSoonAsItCounts) {
    // The player's bar counts, short of a level; the condition's bar and the top stat's do not count.
    firstPlayer().lv = 1;
    firstPlayer().lv_xp = 0;
    firstPlayer().def = {.lv = kMaxLevel};
    openResult(TRAIN_HEALTH_3, 8);
    // The training gives the player 4 experience, which is not enough for level 2. His label turns
    // to the capital form although the level is unchanged, while the two bars that do not count
    // keep the small one.
    m_session.run(
        fmt::format(R"(wait 60; expect "4/{}"; expect "Lv.1"; expect "lv.1"; expect "lv.10")", MAX_XP_PLAYER(1)));
}

TEST_F(TrainingScreens, NextComesAFifthOfASecondAfterAStarCallFindsNoneDue) {
    struct Case {
        int code;
        int score;
        int grade;
        int nextFrame; ///< stars come every half second, and only a call that finds none due ends them
    };
    // Half a second is 30 frames and a fifth is 12. With three stars the calls at 30, 60 and 90
    // each find one and the call at 120 finds none, so NEXT comes at 132. Without a star the first
    // call already ends it, at 30 + 12 = 42.
    for (const Case& c : {Case{TRAIN_TOTAL_1, 20, 3, 132}, Case{TRAIN_SPEED_1, 98, 0, 42}}) {
        SCOPED_TRACE(c.grade);
        openResult(c.code, c.score);
        m_session.run(
            fmt::format(R"(expect GameResult {}; wait {}; expect no "re-next.png"; wait 6; expect "re-next.png")",
                        c.grade, c.nextFrame - 3));
    }
}

TEST_F(TrainingScreens, EveryTrainingAtTheTopOfEverythingAsksForTheAchievementAgain) {
    // Only my team's level and the collected characters count; a signed-out player is not asked.
    struct Case {
        int teamLevel, lastCollectedLevel;
        bool signedIn;
        int asked;
    };
    for (const Case& c : {Case{kMaxLevel, kMaxLevel, true, 2}, Case{kMaxLevel - 1, kMaxLevel, true, 0},
                          Case{kMaxLevel, kMaxLevel - 1, true, 0}, Case{kMaxLevel, kMaxLevel, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.teamLevel << " " << c.lastCollectedLevel << " " << c.signedIn);
        // A new game for each case, so that no level or collected character is carried over.
        m_session.newGame(3);
        game().myTeamData().lv = c.teamLevel;
        firstPlayer().lv = kMaxLevel;
        PlayerStrt_* last = nullptr;
        for (PlayerStrt_& collected : game().My_Players) {
            if (collected.name == CHAR_NONE) continue;
            collected.lv = kMaxLevel;
            // Picks a collected character other than the trainee, whose own entry is written again
            // from his record when the training is booked and would lose the level set here.
            if (collected.name != firstPlayer().name) last = &collected;
        }
        ASSERT_NE(last, nullptr);
        last->lv = c.lastCollectedLevel;
        m_session.host().signedIn = c.signedIn;
        // Cleared so that only requests from the two trainings below are counted.
        m_session.host().unlocked.clear();
        for (int training = 0; training < 2; ++training) {
            openResult(TRAIN_SPEED_1, 20);
            m_session.run("wait 2");
        }
        // Two trainings must give two requests: the achievement is asked for each time, not only
        // when the top is first reached.
        EXPECT_EQ(std::ranges::count(m_session.host().unlocked, ACHI_ALL_MAX_LEVEL), c.asked);
    }
}

TEST_F(TrainingScreens, TheResultIsBookedOnceAndLeftOnlyAfterTheCount) {
    openResult(TRAIN_DODGE_1, 1);
    // The gold is booked as soon as the scene opens, 5000 + 60, long before the count on screen
    // arrives at the same figure.
    m_session.run(R"(expect MyGold 5060; wait 200; expect "5060"; expect "re-best.png")");
    const int best = game().miniBest;
    EXPECT_GE(best, 74);

    // A best score out of reach, so the second result must neither show the sign nor change the
    // record.
    game().miniBest = 5000;
    openResult(TRAIN_SPEED_1, 98); // no star, so NEXT comes up while the 99 points still count
    // The first tap on NEXT falls into the count and is ignored, and the taps around the status
    // button do not leave the scene either. After back, NEXT works. The gold is still 5060, so the
    // failed training paid nothing and the earlier reward was not booked twice.
    m_session.run(R"(until "re-next.png"; tap "re-next.png"; wait 100; expect MiniResultScene
        expect no "re-best.png"; expect miniBest 5000
        tap "ui-sc_status.png"; tap 240 23; wait 40; expect MiniResultScene; back; wait 2
        tap "re-next.png"; until BridgeScene 40; expect MyGold 5060; expect NextScene 2053)");
}

} // namespace
} // namespace mv::training
