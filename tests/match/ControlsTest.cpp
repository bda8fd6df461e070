/*
 * Plays the real match with taps, drags and short text scripts, then reads the fighters, stocks,
 * gold and screen to see what came of them. A test builds a Ballpark, changes the game record
 * while the match has not started, and starts the match either directly or through startQuietly,
 * which keeps the fighters on their feet. Controls are found by the names of their pictures, while
 * places on the field go through tapField, which allows for the layer's shift and scale. Orders
 * that a fighter may miss are repeated by insist. Waits are counted in frames, sixty to the
 * second, and the numbers in the tests depend on that.
 */
#include "MatchTest.h"
#include "engine/Label.h"
#include "state/Characters.h"
#include "state/Prices.h"
#include "ui/Metrics.h"

namespace mv::match {
namespace {

/// Starts a match in which nobody falls, and waits for my first player.
void startQuietly(Ballpark& park) {
    // The fighters have to exist before their health can be raised, so the match is started first
    // and the wait for my hero comes last.
    park.start();
    // Current and greatest health are raised together to a million, so a fighter is at full health
    // and ordinary blows cannot fell him while a test runs.
    for (const auto& fighter : park.brawl().m_pFighters) fighter->m_fHp = fighter->m_fMaxHp = 1e6f;
    park.until("my hero", 400, [&] { return isOnField(*park.brawl().m_pRoster1[0]); });
}

// Takes a spot in the layer's own coordinates and converts it to the window's, so the tap still
// lands there when the layer is shifted or scaled.
void tapField(Ballpark& park, Point spot) {
    park.tap(park.layer().convertToWorld(spot));
}

/// Taps, a frame or two apart, until the order gets through to a fighter who may be reeling.
void insist(Ballpark& park, const std::function<void()>& tap, const std::function<bool()>& obeyed) {
    // The condition is tested before each tap: nothing is tapped if it already holds, and no extra
    // tap follows success. That matters for taps that would change something again. The callers
    // look up a moving target inside the tap function, so each try aims at where it is now.
    for (int tries = 0; tries < 200 && !obeyed(); ++tries) tap();
    // Asked once more after the loop, because the 200th tap may be the one that worked.
    EXPECT_TRUE(obeyed());
    park.wait(1);
}

// Gives my first player three orders in turn: select him, send him to a spot, set him to follow
// another fighter. The later orders rely on the selection made by the first, so the steps cannot
// be reordered.
TEST(Controls, TouchesSelectMoveAndAttack) {
    Ballpark park;
    game().MySide = 2;
    startQuietly(park);
    Brawl& brawl = park.brawl();
    myHero& hero = *brawl.m_pRoster1[0];

    // With the selection cleared, the condition below is false at first and a tap really has to
    // select him. The value awaited, 0, is his place in m_pRoster1.
    brawl.m_iSelected = SELECTED_NONE;
    insist(
        park, [&] { tapField(park, hero.m_pCamTarget->position()); }, [&] { return brawl.m_iSelected == 0; });

    // A touch beside the field is pulled inside it.
    const Point corner = Point{15, 47} * brawl.field.m_fUnit;
    // The tap at (2, 2) is near the window's corner, outside the field. The target has to equal
    // the corner of (15, 47) field units exactly, since both coordinates are cut to the field's
    // limits and not merely moved closer.
    insist(
        park,
        [&] {
            park.tap(Point{2, 2});
        },
        [&] { return hero.m_ptWanderTarget == corner; });

    const myHero& judge = *brawl.m_pFighters.back();
    // m_iFollowTarget is an index into m_pFighters, so the fighter found there is compared by
    // address. The state is tested first, which keeps the index from being used before he follows
    // anybody.
    insist(
        park, [&] { tapField(park, judge.m_pCamTarget->position()); },
        [&] { return hero.m_iState == ACT_FOLLOW && brawl.m_pFighters[hero.m_iFollowTarget].get() == &judge; });

    park.tap("mg-left_1.png");
    EXPECT_EQ(brawl.m_iSelected, SELECTED_ALL);
    // Which single player gets selected is left open: any index from 0 up will do, as long as the
    // choice is no longer the whole team.
    park.tap("mg-left_2.png");
    EXPECT_GE(brawl.m_iSelected, 0);
}

// Sends the whole team in after one waiting player has been withdrawn, and expects the others to
// come without him.
TEST(Controls, AWithdrawnPlayerIsSparedByTheAllIn) {
    Ballpark park(MATCH_LEAGUE, 5);
    // The line-up and the player's record are both filled in, and before the start, because the
    // match builds its roster from them. The line-up gets him in the last place open at level 5.
    // His record goes to index kRosterSize, the first one behind those that growTeam fills.
    game().TeamSequenceArray[kMyTeam][MAX_SLOT_CNT(5) - 1] = CHAR_MERCENARY_2;
    game().TeamPlayer[kMyTeam][kRosterSize] = Get_Fst_PlayerStrt(CHAR_MERCENARY_2);
    startQuietly(park);
    const myHero& last = *park.brawl().m_pRoster1.back();
    const std::string face = What_HeadName(CHAR_MERCENARY_2, kMyTeam);

    park.run("tap \"mg-right_2.png\"; wait 4; tap \"mg-all_button.png\"; expect \"WAIT\"");
    // The same drag, but dropped on the close button, must change nothing. This shows that the
    // drop on the bin below is what withdraws him, not the dragging itself.
    park.drag(drive::locate(face), drive::locate("ui-close.png"));
    EXPECT_EQ(last.m_iPresence, PRESENCE_WAITING);
    park.drag(drive::locate(face), drive::locate("mg-Trash_can.png"));
    EXPECT_EQ(last.m_iPresence, PRESENCE_GONE);

    // The button becomes usable only after a wait, for which 1800 frames, or 30 seconds, are
    // allowed. After the tap it has to read as disabled again.
    park.run("expect \"mg-2.png\"; until \"ENABLED\" 1800; tap \"mg-all_button.png\"; wait 1; expect \"DISABLED\"");
    // All places of level 5 are filled but one. The withdrawn player is not counted, because
    // countSentIn takes only a presence of zero or more.
    EXPECT_EQ(countSentIn(park.brawl().m_pRoster1), MAX_SLOT_CNT(5) - 1);

    // A touch outside closes the window and is no order.
    park.run("tap 10 10; expect no \"PLAYERS\"; expect no \"effect1-1.png\"");
}

// Repeats the drag to the bin that withdraws a player in a league match, and expects it to have no
// effect in this kind.
TEST(Controls, NoFaceCanBeWithdrawnFromTheRumble) {
    Ballpark park(MATCH_ROYAL_RUMBLE, 5);
    startQuietly(park);
    const auto& roster = park.brawl().m_pRoster1;
    const auto waiting = std::ranges::find(roster, PRESENCE_WAITING, &myHero::m_iPresence);
    // Stops the test here if nobody is waiting, since the next line would otherwise dereference
    // the end of the roster.
    ASSERT_NE(waiting, roster.end());
    const myHero& player = **waiting;

    park.run("tap \"mg-right_2.png\"; wait 4");
    park.drag(drive::locate(What_HeadName(player.m_iRole, player.m_iTeam)), drive::locate("mg-Trash_can.png"));
    EXPECT_EQ(player.m_iPresence, PRESENCE_WAITING);
}

// Taps each weapon twice in a row and expects one throw, then goes back to the first weapon to use
// up its stock.
TEST(Controls, EveryWeaponIsThrownOnceAndThenCoolsDown) {
    // Pairs each kind of object with the number in its button's picture. The numbers do not follow
    // the order of the kinds, so they cannot be computed.
    const std::pair<int, const char*> weapons[] = {
        {OBJ_HEAVY_BALL, "1-2"}, {OBJ_FIRE_BALL, "1-3"},   {OBJ_LIGHTNING_BALL, "1-4"}, {OBJ_BASIC_BAT, "2-2"},
        {OBJ_STEEL_BAT, "2-3"},  {OBJ_NEEDLE_BAT, "2-4"},  {OBJ_HEAVY_BAT, "2-5"},      {OBJ_MECHA_BAT, "2-6"},
        {OBJ_TRASHCAN, "4-1"},   {OBJ_SOJU_BOTTLE, "3-1"}, {OBJ_BEER_BOTTLE, "3-2"},    {OBJ_TIRE, "5-1"},
        {OBJ_MACHINEGUN, "8-1"},
    };
    Ballpark park;
    // Two of each are needed: with a stock of one, a second tap would fail for want of weapons and
    // prove nothing about the cooling down.
    game().Market_Sell_Weapon.fill(2);
    startQuietly(park);
    park.run("tap \"mg-weapon_bt.png\"; wait 4");
    for (const auto& [kind, picture] : weapons) {
        const Point button = drive::locate(fmt::format("weapon13-{}.png", picture));
        park.tap(button);
        // This tap comes while the weapon is cooling down. The stock goes from 2 to 1 with the
        // first tap and has to stay there.
        park.tap(button);
        // The stock is indexed by the distance from OBJ_BALL, not by the kind itself.
        EXPECT_EQ(game().Market_Sell_Weapon[kind - OBJ_BALL], 1) << picture;
        // The stock alone does not show a throw, so an object of this kind must also be in use
        // among the match's objects.
        EXPECT_TRUE(std::ranges::any_of(park.brawl().m_pObjects, [&](const myObjClass& object) {
            return object.m_iKind == kind && !object.isFree();
        }));
    }

    // The first round throws the last heavy ball, taking the stock from 1 to 0. The second taps an
    // empty stock, which must stay at 0 and not drop to -1.
    for (int round = 0; round < 2; ++round) park.run("wait 300; tap \"weapon13-1-2.png\"");
    EXPECT_EQ(game().Market_Sell_Weapon[OBJ_HEAVY_BALL - OBJ_BALL], 0);
}

// Compares two waits at fourfold speed: the one before the whole team can be sent, which is shown
// in seconds, and the one between two throws, which is seen from the stock.
TEST(Controls, AtFourTimesTheSpeedTheWeaponsCoolDownFourTimesAsFastButTheAllInWaitRunsInRealTime) {
    Ballpark park;
    game().Market_Sell_Weapon.fill(3);
    startQuietly(park);
    park.match().m_fSpeed = 4;
    // The label reads "WAIT" and a space followed by the seconds, so the number starts at the
    // sixth character. If no such label is shown, at(0) throws and the test fails.
    const auto secondsToWait = [] { return std::stof(drive::lookFor("WAIT").at(0).name.substr(5)); };
    park.run("tap \"mg-right_2.png\"; wait 4");
    const float before = secondsToWait();
    park.wait(60);
    // Sixty frames are one real second, and the display has to fall by 1. Had the wait followed
    // the match's speed, it would have fallen by 4.
    EXPECT_NEAR(before - secondsToWait(), 1, 0.02f);

    // Five seconds of match time.
    int& balls = game().Market_Sell_Weapon[OBJ_HEAVY_BALL - OBJ_BALL];
    // The open panel is closed first, then the weapons are opened and the first ball is thrown,
    // taking the stock from 3 to 2.
    park.run("tap \"ui-close.png\"; wait 4; tap \"mg-weapon_bt.png\"; wait 4; tap \"weapon13-1-2.png\"");
    EXPECT_EQ(balls, 2);
    // At 4 steps a frame, 72 frames are 288 steps, short of the 300 that make five seconds, so
    // this tap is refused. The 4 frames further down add 16, which makes 304, and the next tap
    // throws.
    park.run("wait 72; tap \"weapon13-1-2.png\"");
    EXPECT_EQ(balls, 2);
    park.run("wait 4; tap \"weapon13-1-2.png\"");
    EXPECT_EQ(balls, 1);
}

// Uses one of the five items, then waits for the chosen skill to charge. Both leave their mark in
// m_iPendingSkill, so the field is cleared between the two parts.
TEST(Controls, ASoloFighterHasFiveItemsAndHisChosenSkill) {
    Ballpark park(MATCH_1VS5, 10);
    game().eventSkill = SKILL_FATTY_JUMP;
    startQuietly(park);
    myHero& hero = *park.brawl().m_pRoster1[0];
    // Counts item pictures by the start of their name, and only those higher than 560, so that the
    // same pictures lower on the screen are left out.
    const auto items = [] {
        return std::ranges::count_if(drive::look(), [](const drive::Sighting& seen) {
            return seen.name.starts_with("item-skill13") && seen.box.y > 560;
        });
    };
    EXPECT_EQ(items(), 5);
    // Repeated because the hero may be reeling. Counting down to 4 also stops the tapping after
    // one item, so the other four are kept.
    insist(
        park, [&] { park.tap("mg-up_0.png"); }, [&] { return items() == 4; });
    EXPECT_NE(hero.m_iPendingSkill, kNothing);

    // It starts half charged, at 22.5 of 45 seconds.
    park.run("tap \"mg-skill_bt.png\"; wait 600");
    // Wipes what the item left behind. Without this the last check could not tell the chosen skill
    // from the item's.
    hero.m_iPendingSkill = kNothing;
    park.tap("mg-skill_box1.png");
    EXPECT_EQ(hero.m_iBasicSkillOn, 0);
    // The 600 frames already waited are 10 seconds, too few, and the skill must not start. These
    // 750 add 12.5 seconds, which gives the 22.5 that were missing.
    park.wait(750);
    insist(
        park, [&] { park.tap("mg-skill_box1.png"); }, [&] { return hero.m_iBasicSkillOn == 1; });
    EXPECT_EQ(hero.m_iPendingSkill, SKILL_FATTY_JUMP);
}

// Follows the gold through one paid call, three refused ones and one without money, and then fills
// the side up to its limit of fans.
TEST(Controls, FansCostEarningsFirstAndAreLimited) {
    Ballpark park(MATCH_LEAGUE, 8);
    game().MyGold = 900'000;
    startQuietly(park);
    // The card pictures are found in the reverse order of the slots: slot 0 is the tenth picture,
    // at index 9, and slot 7 is at index 2.
    const auto call = [&](int slot) { park.tap(drive::locate("mg-1box.png", 9 - slot)); };
    park.run("tap \"mg-right_1.png\"; wait 4");

    // With 30 earned in this match, the earnings are used up first and my own gold pays only the
    // rest: 900,000 - (price - 30), which is the 900,030 - price expected below.
    park.brawl().m_iMatchGold = 30;
    call(7);
    EXPECT_EQ(park.brawl().m_iMatchGold, 0);
    EXPECT_EQ(park.match().m_iGold, 900'030 - Fan_Price(FAN_CHILDREN));

    // Called already, shut out by the children, locked at this level.
    for (const int slot : {7, 6, 8}) call(slot);
    // One sound for each refusal. The successful call before them must not have played it.
    EXPECT_EQ(park.timesPlayed("buy-fail.mp3"), 3);

    // The gold is set aside so that the call for slot 0 fails for lack of money. The count stays
    // at 1, the children called earlier.
    const int gold = std::exchange(park.match().m_iGold, 0);
    call(0);
    EXPECT_EQ(countSentIn(park.brawl().m_pFans1), 1);
    park.match().m_iGold = gold;
    // With the gold back, slot 0 can be called after all, so the failed try did not use it up. The
    // children and these three would make four, but the count has to stop at 3.
    for (const int slot : {0, 1, 2}) call(slot);
    EXPECT_EQ(countSentIn(park.brawl().m_pFans1), 3);
}

// Collects the boxes of the fan cards and of what lies above them from the running scene, then
// compares them in window coordinates at two window sizes.
TEST(Controls, TheFanCardsLieUnderTheirPanelsTitleAndCloseButton) {
    for (const PixelSize size : {PixelSize{960, 640}, PixelSize{1920, 1080}}) {
        Ballpark park(MATCH_LEAGUE, kMaxLevel, {.size = size});
        startQuietly(park);
        park.run("tap \"mg-right_1.png\"; wait 4");
        std::vector<Rect> cards;
        std::vector<Rect> above;
        Rect panel;
        // Only shown nodes are visited, so pictures of hidden panels do not get into the counts.
        // The title is a label and the other pieces are sprites, hence the two casts.
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == "SUMMONS") {
                above.push_back(node.worldBox());
            }
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (!sprite) return;
            if (sprite->frameName() == "mg-1box.png") cards.push_back(node.worldBox());
            if (sprite->frameName() == "ui-close.png") above.push_back(node.worldBox());
            if (sprite->frameName() == "ui-info_back.png") panel = node.worldBox();
        });
        // The counts are checked before the boxes, because with an empty list the loops below
        // would pass without comparing anything.
        ASSERT_EQ(cards.size(), 10u);
        ASSERT_EQ(above.size(), 3u) << "the title, its twin and the close button";
        for (const Rect& card : cards) {
            // Two opposite corners inside the panel are enough, since the boxes are upright
            // rectangles.
            EXPECT_TRUE(panel.contains(card.origin()) && panel.contains({card.right(), card.top()}));
            for (const Rect& box : above) EXPECT_FALSE(card.intersects(box)) << size.width;
        }
    }
}

// Opens a list, decides the match by removing the other fighters, and expects the list and the
// floor bars to disappear without a touch. Each list gets a match of its own, as the first one is
// over by then.
TEST(Controls, AnOpenListClosesAndTheFloorBarsGoWhenTheMatchIsDecided) {
    for (const char* list : {"mg-skill_bt.png", "mg-weapon_bt.png"}) {
        Ballpark park;
        startQuietly(park);
        park.tap(list);
        // The bar in the script's text stands for "or": whichever of the two lists was opened, its
        // back has to be seen.
        park.run("wait 5; expect \"mg-skill_back.png|mg-weapon_back.png\"");
        for (const auto& fighter : park.brawl().m_pFighters) {
            // All who are not on the left side go, the judges with them. An unbribed head judge
            // still standing would keep the match open.
            if (fighter->m_iSide != SIDE_LEFT) fighter->m_iPresence = PRESENCE_GONE;
        }
        park.run("wait 5; expect no \"mg-skill_back.png|mg-weapon_back.png\"");
        park.run("expect no \"mg-floor_3.png\"; expect no \"mg-floor_arrow.png\"");
    }
}

// Runs four ways of pausing and resuming one after another in the same match, so each one also
// shows that the way before it left the match running.
TEST(Controls, ThePauseStopsTheClockUntilAnythingIsTouched) {
    Ballpark park;
    park.start();
    const std::pair<const char*, const char*> ways[] = {
        {"tap \"mg-floor_3.png\"", "tap \"mg-floor_3.png\""},
        {"tap \"mg-floor_3.png\"", "tap 250 100"},
        {"tap \"mg-floor_3.png\"", "back"},
        {"tap \"mg-right_2.png\"; background; foreground", "tap \"mg-left_1.png\""},
    };
    for (const auto& [pause, resume] : ways) {
        park.run(pause);
        park.run("wait 5; expect \"TIME-OUT!\"; expect \"mg-floor_3.png\"");
        // Read only after the pause has settled. If the clock still ran, the 30 frames that follow
        // would add 30 steps at normal speed.
        const int step = park.match().m_iStep;
        park.wait(30);
        EXPECT_EQ(park.match().m_iStep, step);
        park.run(resume);
        park.wait(5);
        EXPECT_GT(park.match().m_iStep, step) << resume;
        // The music has to resume along with the clock, so that a touch does not leave a silent
        // match behind.
        EXPECT_FALSE(park.audio().musicPaused);
    }
}

// Goes through what a spectator can do: raise and reset the speed, move the camera close and back.
// A touch on the field must leave no sign of an order.
TEST(Controls, ASpectatorHasSpeedAndCameraButNoOrders) {
    Ballpark park;
    park.watchInstead();
    park.start();
    park.run("expect no \"mg-right_1.png\"; tap 250 100; expect no \"effect1-1.png\"");
    // Measures the speed by its effect, the number of match steps made in one frame, and not by
    // the value of m_fSpeed.
    const auto stepsInAFrame = [&] {
        const int before = park.match().m_iStep;
        park.wait(1);
        return park.match().m_iStep - before;
    };
    // Each tap adds one step a frame. The last 4 is there twice because a fourth tap must not go
    // beyond it.
    for (const int speed : {2, 3, 4, 4}) {
        park.tap("mg-floor_5.png");
        EXPECT_EQ(stepsInAFrame(), speed);
    }
    // One tap goes from 4 straight back to 1, not down by one.
    park.tap("mg-floor_4.png");
    EXPECT_EQ(stepsInAFrame(), 1);

    // Kept from before the close view, so that the return can be compared with the very scale the
    // match had.
    const float whole = park.layer().scale();
    // Waits until somebody is down, so that the check of the shadows covers a fallen fighter as
    // well.
    park.until("a knock-out", 20000, [&] {
        return std::ranges::any_of(park.brawl().m_pFighters, [](const auto& f) { return f->m_iState == ACT_DEAD; });
    });
    park.tap("mg-floor_2.png");
    // Every shadow is dimmed for the close view, tombstones with the rest.
    for (const auto& fighter : park.brawl().m_pFighters) EXPECT_EQ(fighter->m_pShadow->opacity(), 127);
    park.run("tap \"mg-floor_1.png\"; wait 2");
    // The index is read after the tap, as the one followed may be another by then.
    const myHero& followed = *park.brawl().m_pFighters[park.brawl().m_iCamIndex];
    EXPECT_EQ(park.layer().scale(), 1);
    EXPECT_TRUE(Rect(0, 0, 960, 640).contains(park.layer().convertToWorld(followed.m_pCamTarget->position())));
    park.run("tap \"mg-floor_2.png\"; wait 2");
    // Both scale and position must return: the right scale with a shifted layer would still cut
    // off part of the field.
    EXPECT_EQ(park.layer().scale(), whole);
    EXPECT_EQ(park.layer().position(), Point{});
}

// Follows one fighter in the close view at two window sizes and checks the scale, the cover of the
// window and his place in it.
TEST(Controls, ACloseUpShowsTheFieldAtTheWindowsOwnSizeWithoutItsEdges) {
    for (const PixelSize window : {PixelSize{960, 640}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(window.width);
        Ballpark park(MATCH_LEAGUE, 5, {.size = window});
        park.watchInstead();
        park.start();
        park.tap("mg-floor_2.png");
        park.wait(2);
        // A unit of the field covers as many of the window's points as a unit of the controls.
        EXPECT_EQ(park.layer().scale() * kWorldUnit, unit());
        const Size shown{static_cast<float>(window.width), static_cast<float>(window.height)};
        // The one followed stands in the middle of the window, give or take his last step, unless that would show an
        // edge of the stadium.
        const myHero& followed = *park.brawl().m_pFighters[park.brawl().m_iCamIndex];
        const Point seen = park.layer().convertToWorld(followed.m_pCamTarget->position());
        const Point nearCorner = park.layer().position();
        const Point farCorner =
            park.layer().convertToWorld(Point{kStadiumSize.width, kStadiumSize.height} * kWorldUnit);
        // The stadium's near corner may not lie inside the window, nor its far corner, so these
        // four checks together mean that the window is filled.
        EXPECT_LE(nearCorner.x, 0);
        EXPECT_LE(nearCorner.y, 0);
        EXPECT_GE(farCorner.x, shown.width);
        EXPECT_GE(farCorner.y, shown.height);
        // Judges one axis at a time. In a window 960 wide the middle is 480, and a fighter seen at
        // 200 is accepted only if an edge of the stadium is within a point of the window's edge
        // there, where the camera can go no further.
        const auto centredOrAtAnEdge = [](float at, float near, float far, float length) {
            return std::abs(at - length / 2) < 10 * unit() || near > -1 || far < length + 1;
        };
        EXPECT_TRUE(centredOrAtAnEdge(seen.x, nearCorner.x, farCorner.x, shown.width)) << seen.x;
        EXPECT_TRUE(centredOrAtAnEdge(seen.y, nearCorner.y, farCorner.y, shown.height)) << seen.y;
    }
}

} // namespace
} // namespace mv::match
