/*
 * Draws my squad as a grid of slots and then books the experience its players have earned. The
 * tiles come first because they are built from the records as they stood before booking, while the
 * check for top levels follows because it needs the booked ones. On one day a popup also offers a
 * rewarded video: accepting it starts a poll that asks the host for an answer until the reward is
 * credited.
 */
#include "season/GetXPScene.h"

#include "notices/RankLayer.h"
#include "season/Honours.h"
#include "season/ResultScene.h"
#include "season/XpTile.h"
#include "state/Growth.h"
#include "state/Levels.h"
#include "state/Wallet.h"
#include "team/StatsLayer.h"
#include "ui/PlayerTile.h"
#include "ui/Popup.h"

namespace mv::season {

namespace {

constexpr int kColumns = 5;
// Slots run left to right, then down: slot 7 is column 2 of row 1, so it stands at (-182 + 2 * 82,
// 81 - 51) = (-18, 30).
constexpr Point kFirstSlot{-182, 81};
constexpr Point kSlotPitch{82, -51};

constexpr int kVideoDay = 16;
constexpr int kVideoReward = 100;
constexpr Text kVideoPitch[] = {
    {"돈이 필요해??", "Do you need gems??"},
    {"광고 영상을 보면", "If you watch video,"},
    {"100Gems가 생길거야!", "you will get 100 Gems."},
    {"어때? 한 번 볼래?", "You gonna watch?"},
};

} // namespace

GetXPScene::GetXPScene() {
    seedRandomFromClock();
    announceAtOnce(matchVerdict());
    if (game().GameResult > 0) audio().playEffect("ex-up.mp3");
    addSquad();
    if (host().countView() > 0 && game().CurrentDay == kVideoDay) offerVideo();

    // Must stay behind addSquad: booking also takes those who are out for the season from the
    // line-up, and their tiles would be missing.
    bookPlayerXp(game(), gameRandom());
    if (isEveryoneAtTheTop(game())) host().showachi(ACHI_ALL_MAX_LEVEL);
    offerPopups<notices::RankLayer, team::StatsLayer>();
}

void GetXPScene::addSquad() {
    addSprite(stage(), "re-back.png");
    for (int slot = 0; slot < kMaxSquadSize; ++slot) {
        const int column = slot % kColumns;
        const Point place = kFirstSlot + Point{kSlotPitch.x * column, kSlotPitch.y * (slot / kColumns)};
        if (column + 1 < kColumns) {
            addSprite(stage(), "ui-se_line.png", {.offset = place, .anchor = kLeftMiddle, .scale = {1.5f, 1}});
        }
        const bool locked = slot >= MAX_SLOT_CNT(game().myTeamData().lv);
        // Here a locked square keeps its green: only the lock tells it apart.
        Sprite& square = addSlotSquare(stage(), false, {.offset = place, .z = 1});
        if (locked) addSprite(square, "ui-lock.png", {.scale = 0.8f});

        const PlayerStrt_ player = game().GetPlayerInfoInSequenceArray(game().MyTeam, slot);
        // A locked place gets no tile, even if the line-up names somebody there.
        if (!locked && player.exists()) stage().add<XpTile>(2, player).setPosition(place * unit());
    }
}

void GetXPScene::start_Next() {
    audio().playEffect("button.mp3");
    game().NextScene = SCENE_MAIN_MENU;
    close_Door([] {
        host().adclose();
        host().startInterstil();
        openScreen(route::BridgeScene);
    });
}

void GetXPScene::offerVideo() {
    m_videoOffer = &add<Popup>(kOverlayZ + 1, 0.8f, PopupLook{.dim = {255}});
    m_videoOffer->addTitle("ATTENTION", titleStyle(20, kGoldTitle));
    Node& body = m_videoOffer->body();
    for (float y = 50; const Text& line : kVideoPitch) {
        addLabel(body, line, {.size = 20, .koreanSize = 17}, {.offset = {0, y}});
        y -= 26;
    }
    addButton(body, "ui-mm-bt_6.png", [this] { Watch_Video(); }, {.offset = {-60, -68}})
        .withCaption({"볼께!", "WATCH!"});
    addButton(body, "ui-mm-bt_5.png", [this] { Close_Video(); }, {.offset = {60, -68}})
        .withCaption({"돈필요없어", "NOPE"});
    m_videoOffer->open(Entrance::None);
}

void GetXPScene::Watch_Video() {
    Close_Video();
    schedule(&GetXPScene::sceduleAdCol);
    host().startAdColony();
}

void GetXPScene::Close_Video() {
    m_videoOffer->close();
}

// Asks the host again at each call. An answer of 0 or 1 is followed by onReward(0); only 1 pays,
// and it also ends the poll, so one viewing is credited once. After anything else the poll goes
// on.
void GetXPScene::sceduleAdCol() {
    const int answer = host().onReward(1);
    if (answer == 0 || answer == 1) host().onReward(0);
    if (answer != 1) return;
    creditJewels(game(), kVideoReward);
    unschedule(&GetXPScene::sceduleAdCol);
}

} // namespace mv::season
