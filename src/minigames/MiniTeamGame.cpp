/*
 * Plays one round of a card duel against the computer. Touches go to the model, which narrows the
 * player's hand, and Timer_Ctrl steps that model and redraws when it moves to another stage:
 * showChoices lays out the cards still held, showDown sets the last two against each other, and
 * announce shows the banner. Both sides use the same Seat code, with heights mirrored for the
 * computer. Wins live in the game's record and not in this object, since each further round is a
 * new scene.
 */
#include "minigames/MiniTeamGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "state/GameData.h"

namespace mv::minigames {

namespace {

using Stage = DuelModel::Stage;

enum Depth { kTableZ, kWreathZ, kCardZ, kPromptZ };

constexpr int kDiscardedOpacity = 100;
constexpr float kMargin = 10;
constexpr float kPlaySeconds = 0.05f;
constexpr float kDiscardSeconds = 0.1f;
constexpr int kCountdownZ = 9;
// The shared win banner, except that it settles at the ui scale.
constexpr Banner kDuelWinBanner{
    "WIN!!", kWinBanner.color, Banner::Entrance::Slam, kWinBanner.sound, kWinBanner.bonus, kWinBanner.textSize, true};

// Each group is dealt as a triangle, and its keys lie the same way.
constexpr float kKindX[] = {0.125f, 0.375f, 0.25f};
constexpr int kKindRow[] = {0, 0, 1};
constexpr std::string_view kKeys[DuelModel::kGroups][DuelModel::kKinds] = {{"A", "D", "W"}, {"Left", "Right", "Up"}};

Size cardSize() {
    return pictureSize("mg5_card1-1.png");
}

// Distance from a seat's own edge to the middle of a row, with a margin before each row. With
// cards 100 high and a margin of 10 points, row 0 lies at 60 and row 1 at 170.
float rowDistance(int row) {
    return (row + 0.5f) * cardSize().height + (row + 1) * kMargin * unit();
}

} // namespace

// Lets one layout serve both seats: in a window 640 high, a distance of 60 is y 60 for the player
// and 580 for the computer.
float MiniTeamGame::Seat::fromEdge(float distance) const {
    return isMine ? distance : windowSize().height - distance;
}

void MiniTeamGame::Seat::discard(Sprite& card) const {
    const int right = random(30);
    const int left = random(30);
    // The difference of two draws shifts the card to either side, with small shifts likelier than
    // large ones.
    card.setOpacity(kDiscardedOpacity);
    // The computer's cards fly off as far above the window as they were dealt from.
    const float offTable = -2 * cardSize().height - (isMine ? 0 : windowSize().height);
    card.run(act::moveTo(kDiscardSeconds, {card.x() + (right - left) * unit(), fromEdge(offTable)}));
}

// Sends the held cards to the front row and discards the others. Cards discarded at an earlier
// stage run through this again; their target height is fixed, so they stay out of sight.
void MiniTeamGame::Seat::layOut(const DuelModel::Hand& hand) const {
    for (const Card& card : cards) {
        if (hand.holds(card.group, card.kind)) {
            // While both groups are in play, group 0 goes to a quarter of the width and group 1 to
            // three quarters. Once a group is kept, its card goes to the middle.
            const float share = hand.keptGroup ? 0.5f : 0.25f + 0.5f * card.group;
            card.sprite->run(act::moveTo(kPlaySeconds, {share * windowSize().width, fromEdge(rowDistance(0))}));
        } else {
            discard(*card.sprite);
        }
    }
}

// Returns the first card the hand holds. The hand must hold at least one, as the search result is
// used without a test.
Sprite& MiniTeamGame::Seat::kept(const DuelModel::Hand& hand) const {
    return *std::ranges::find_if(cards, [&](const Card& card) { return hand.holds(card.group, card.kind); })->sprite;
}

// setScore is not called here, since with this booking it would overwrite the wins carried over in
// the record from earlier rounds.
MiniTeamGame::MiniTeamGame()
    : MiniGame(Backdrop::None, Booking::AtOnce),
      m_prompts(addGroup(*this, {.z = kPromptZ})),
      m_pGuideLabel(addLabel(m_prompts, "CHOOSE\nTWO CARDS", {.size = 30, .color = kBlue, .shadow = {}},
                             {.offset = {0, -20}, .z = 1})), // over the signs
      m_pTimerLabel(addLabel(*this, m_model.secondsLeft(), {.size = 60, .color = kBlack, .shadow = {}},
                             {.at = onWindow(0.5f, 0.75f), .z = kCountdownZ})),
      m_pWinsLabel(addScorePlate()) {
    addSprite(*this, "mg5_background.png", {.scale = 2.3f, .z = kTableZ});
    deal(m_mine);
    deal(m_computers);
    addSigns();
    showWins();
    schedule(&MiniTeamGame::Timer_Ctrl);
}

void MiniTeamGame::deal(Seat& seat) {
    const float outOfSight = seat.isMine ? 0 : windowSize().height;
    for (int group = 0; group < DuelModel::kGroups; ++group) {
        for (int kind = 0; kind < DuelModel::kKinds; ++kind) {
            // The player's cards start in their places. The computer's start one window height
            // further up and come into view with the first layOut.
            const Point place{(kKindX[kind] + 0.5f * group) * windowSize().width,
                              seat.fromEdge(rowDistance(kKindRow[kind]) - outOfSight)};
            Sprite& card = addSprite(*this, Name("mg5_card{}-{}.png", kind + 1, seat.isMine ? 1 : 2),
                                     {.at = place, .scale = {1, seat.isMine ? 1.0f : -1.0f}, .z = kCardZ});
            seat.cards.push_back({&card, group, kind});
            // Keys stay bound to the dealt places even after the cards have moved. They still fall
            // in the right half of the window, which is what keep asks for.
            if (seat.isMine) bindKey(kKeys[group][kind], place);
        }
    }
}

void MiniTeamGame::addSigns() {
    for (const float side : {-1.0f, 1.0f}) {
        // Kept clear of the top card of each group, which our larger cards would otherwise reach.
        const Point place{side * (windowSize().width / 4 + 72 * unit()), 0};
        Node& sign = addGroup(m_prompts, {.at = place, .rotation = -45 * side});
        addSprite(sign, "mg5_sign.png", {.scale = {-side, 1}});
        sign.run(act::forever(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.5f, 1)})));
    }
}

void MiniTeamGame::touchesEnded(Touches touches) {
    if (touches.size() >= 3) return; // a whole hand lifted chooses nothing
    const Point touch = touches.front().location;
    // Both keep and pick are called whatever the stage, so the model has to decide which of them
    // applies.
    m_model.keep(touch.x < windowCentre().x ? 0 : 1);
    for (const Card& card : m_mine.cards) {
        // A touch on a card's very edge is outside it.
        const Rect box = card.sprite->worldBox();
        const bool inside = touch.x > box.x && touch.x < box.right() && touch.y > box.y && touch.y < box.top();
        if (inside) m_model.pick(card.group, card.kind);
    }
    // Dims rejected cards at once as feedback; they leave the table only when the model moves on
    // and layOut runs.
    for (const Card& card : m_mine.cards) {
        if (!m_model.mine().holds(card.group, card.kind)) card.sprite->setOpacity(kDiscardedOpacity);
    }
}

void MiniTeamGame::Timer_Ctrl() {
    const bool hasMovedOn = m_model.step(gameRandom());
    // Skipped during Reveal, so the label keeps the last number shown.
    if (m_model.stage() != Stage::Reveal) m_pTimerLabel.setText(m_model.secondsLeft());
    if (!hasMovedOn) return;

    if (m_model.stage() == Stage::TimedOut) return announce();
    if (m_model.stage() == Stage::Decided) return showDown();
    showChoices();
}

void MiniTeamGame::showChoices() {
    audio().playEffect("ball-throw.mp3");
    m_mine.layOut(m_model.mine());
    m_computers.layOut(m_model.computers());
    m_pGuideLabel.setText("CHOOSE\nONE CARD");
    m_pGuideLabel.setColor(kRed);

    // The countdown stays, stopped, until the cards are turned.
    m_prompts.setVisible(m_model.stage() == Stage::ChooseOne);
}

void MiniTeamGame::showDown() {
    Sprite& mine = m_mine.kept(m_model.mine());
    Sprite& computers = m_computers.kept(m_model.computers());
    const Point middle = windowCentre();
    m_pTimerLabel.hide();
    if (m_model.outcome() == 0) {
        // Each card moves half a width off the middle, so the two meet edge to edge: cards 80 wide
        // have their middles 40 to either side.
        const Point aside{cardSize().width / 2, 0};
        mine.run(act::moveTo(kPlaySeconds, middle - aside));
        computers.run(act::moveTo(kPlaySeconds, middle + aside));
    } else if (m_model.outcome() > 0) {
        m_computers.discard(computers);
        mine.run(act::moveTo(kPlaySeconds, middle - units(0, 10)));
        // The wreath drops from a window height above and lies between table and cards, so it
        // frames the winning card from behind.
        addSprite(*this, "mg5_wincase.png", {.at = onWindow(0.5f, 2), .z = kWreathZ})
            .run(act::moveTo(0.04f, middle + units(-3, 23)));
    } else {
        m_mine.discard(mine);
        computers.run(act::moveTo(kPlaySeconds, middle));
    }
    announce();
}

void MiniTeamGame::announce() {
    constexpr Banner kByOutcome[] = {kLoseBanner, kDrawBanner, kDuelWinBanner};
    // The instruction and the signs stay on a time-out; only keeping a card takes them away.
    show_Result(kByOutcome[m_model.outcome() + 1]); // the win's bonus is the round's point
    // Must follow show_Result, which adds the bonus to the count printed here.
    showWins();
}

void MiniTeamGame::showWins() {
    m_pWinsLabel.setText(fmt::format("{} wins", game().miniScore));
}

// Only a loss leads on to the result scene. A win or a draw opens this scene afresh, and the wins
// in the record carry over.
void MiniTeamGame::Next_Round() {
    if (m_model.outcome() < 0) return MiniGame::Next_Round();
    leaveTo(route::MiniTeamGame);
}

} // namespace mv::minigames
