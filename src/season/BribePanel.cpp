/*
 * Sells a bribe for jewels and plays its scene on three puppets. Start_Offer() casts the actors,
 * opens the panel and schedules Char_Ctrl(), which animates them until the panel closes. The box's
 * button leads to Start_Judge(): with enough jewels it starts the scene, otherwise it turns the
 * box into a warning whose button only closes the panel. m_refused picks between the two faces and
 * is never cleared here. Each way out passes through Close_Judge(), which stops the animation and
 * brings back the top bar.
 */
#include "season/BribePanel.h"

#include "state/GameData.h"
#include "state/Wallet.h"
#include "ui/Metrics.h"
#include "ui/TopMenuLayer.h"
#include "ui/Widgets.h"

namespace mv::season {
namespace {

constexpr int kJewelsPerLevel = 15;
constexpr int kBribedGames = 3;
// The judge's type counted from the first team as 1, because castActors() passes it where the
// hero's call has a team number.
constexpr int kJudgeKind = TYPE_JUDGE - TYPE_TEAM_1 + 1;

/// My hero and the two umpires, in units from the middle of the panel.
constexpr std::array<Point, 3> kMarks{{{-62, -102}, {44, -98}, {118, -108}}};

// At level 4 the bribe costs 15 * 4 = 60 jewels.
int price() {
    return kJewelsPerLevel * game().myTeamData().lv;
}

} // namespace

BribePanel::BribePanel(Screen& screen, Text refusalTitle, const BribeLook& look)
    : Popup(1, {.dim = {look.backdrop}}),
      m_screen(screen),
      m_refusalTitle(refusalTitle),
      m_look(look),
      m_box(addGroup(body(), {.offset = {0, 20}, .z = 3})) {
    setPosition(windowCentre());
    addTitle("OFFER", titleStyle(m_look.panelTitle, kGoldTitle));
    Button& close = addCloseButton([this] { Close_Judge(); });
    close.setScale(m_look.closeScale * close.scale());
    addSprite(body(), "tu-offer_background.png", {.offset = {0, -17}, .scale = 2});
    for (size_t i = 0; i < m_marks.size(); ++i)
        m_marks[i] = &addGroup(body(), {.offset = kMarks[i], .z = i == 0 ? 2 : 1});
    fillBox();
}

bool BribePanel::isOnOffer() {
    // Start_Judge() sets the value to 3, so there is no new offer until it has fallen below 1.
    return game().JudgeBuySig < 1;
}

void BribePanel::fillBox() {
    const Words title = m_refused ? Words(m_refusalTitle) : Words("심판매수", "BUY JUDGE");
    const Words text = m_refused ? Words("너 보석 좀 사야겠다", "YOU DON'T\nHAVE ENOUGH\nJEWEL.")
                                 : Words(fmt::format("심판이 {}게임동안\n널 공격하지 않을거야", kBribedGames),
                                         fmt::format("The judge won't\nattack you\nthrough {} games.", kBribedGames));
    const BribeWords& sizes = m_refused ? m_look.refusal : m_look.offer;
    // A refusal fills the box a second time, so the old words and button have to go first.
    m_box.removeAllChildren();
    // A warning leaves the box no longer see-through.
    addSprite(m_box, "ui-info_back.png", {.scale = 0.5f, .opacity = m_refused ? 255 : 150});
    // White over black like the rest of the box: only the panel's OFFER wears the gold of a title.
    addLabel(m_box, title, {.size = sizes.title, .koreanSize = sizes.koreanTitle, .fit = {170, 0}},
             {.offset = {0, 44}});
    // A text too large for the half-size box shrinks to the room between the title and the button.
    addLabel(m_box, text, {.size = sizes.text, .koreanSize = sizes.koreanText, .fit = {170, 56}}, {.offset = {0, 8}});

    // The button keeps its own size in the half-size box: at half, its price and caption could not be read.
    Button& button = addButton(m_box, "ui-mm-bt_5.png", [this] { Start_Judge(); }, {.offset = {0, -42}});
    // Both faces share Start_Judge() as their handler; it reads m_refused to tell a purchase from
    // a plain OK.
    if (m_refused) {
        button.withCaption({"응", "OK"}, {.size = sizes.caption, .koreanSize = sizes.koreanCaption});
    } else {
        addSprite(button, "ui-jewel.png", {.offset = {-15, 1}, .scale = 0.8f, .z = 1});
        addLabel(button, price(), {.size = 16}, {.offset = {9, 1}, .z = 1});
    }
}

void BribePanel::castActors() {
    for (int i = 0; i < std::ssize(m_actors); ++i) {
        aniHero& actor = m_actors[i];
        actor.reset_Hero();
        if (i == 0) {
            actor.set_HeroInit(*m_marks[i], CHAR_TEAM_HERO, 1, game().MyTeam, -1, game().MyTeam);
        } else {
            actor.set_HeroInit(*m_marks[i], i, 1, kJudgeKind, -1, 1);
        }
        // The hero stands on the left at x = -62 and looks right, the umpires at 44 and 118 look
        // left, so they face each other.
        actor.m_fFacing = i == 0 ? 1 : -1;
        actor.m_pShadow->hide();
        actor.m_iEventMode = EVENT_OFFER;
        actor.Play_Animation();
    }
}

void BribePanel::Start_Offer() {
    audio().playEffect("button.mp3");
    castActors();
    m_screen.topBar().hide();
    open(Entrance::None);
    schedule(&BribePanel::Char_Ctrl);
}

void BribePanel::Start_Judge() {
    m_screen.stopKeptEffect();
    if (onPressed) onPressed();
    // After a refusal the press only closes the panel: no second attempt to pay is made, even if
    // jewels have been added since.
    if (m_refused) return Close_Judge();
    audio().playEffect("button.mp3");
    if (!spendJewels(game(), price())) {
        m_screen.playKeptEffect("buy-fail.mp3");
        m_refused = true;
        fillBox();
        return;
    }
    m_bBribeBought = true;
    game().JudgeBuySig = kBribedGames;
    m_screen.reset_gold();
    m_screen.playKeptEffect("buy-item.mp3");
    m_box.hide();
    for (aniHero& actor : m_actors) {
        actor.m_pHead->setScale(1);
        // The judge scene starts from its first frame for all three, whatever frame the offer's
        // animation had reached.
        actor.m_iFrame = 0;
        actor.m_iEventMode = EVENT_JUDGE;
    }
}

void BribePanel::Char_Ctrl() {
    for (aniHero& actor : m_actors) actor.Play_Animation();
    const aniHero& hero = m_actors.front();
    // Frame 0 in judge mode marks the end of the scene. Start_Judge() sets that same frame, so the
    // test has to come after the animation step above. The hero's frame speaks for all three
    // actors.
    if (hero.m_iEventMode != EVENT_JUDGE || hero.m_iFrame != 0) return;
    Close_Judge();
    if (onSceneOver) onSceneOver();
}

void BribePanel::Close_Judge() {
    audio().playEffect("button.mp3");
    close();
    // Closing in mid-scene also ends the checks in Char_Ctrl(), so onSceneOver is not called then,
    // though the bribe stays bought.
    unschedule(&BribePanel::Char_Ctrl);
    m_screen.topBar().show();
    if (onClosed) onClosed();
}

} // namespace mv::season
