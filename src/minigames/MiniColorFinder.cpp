/*
 * Runs a colour-calling game in which the model holds the rules and this view mirrors it on tiles,
 * a word and a notice. The first touch starts a repeating timer, and each tick has the model make
 * a new call, repaints tiles and word, and plays the voice. Later touches are turned into a cell
 * number for the model to judge. A wrong tile, or a tick that leaves the model over, leads to
 * gameOver, which stops the timer and schedules the exit.
 */
#include "minigames/MiniColorFinder.h"

#include <algorithm>

#include "state/GameData.h"

namespace mv::minigames {

namespace {

using State = ColorFinderModel::State;

struct Paint {
    Color color;
    std::string_view word;
    std::string_view voice;
};

// The model's cell values, named() and ink() are indices into this table, so its order and length
// must agree with the model.
constexpr Paint kPaints[] = {
    {kRed, "RED", "mini-red.mp3"},       {kGreen, "GREEN", "mini-green.mp3"},
    {kBlue, "BLUE", "mini-blue.mp3"},    {{255, 94, 246}, "PINK", "mini-pink.mp3"},
    {kBlack, "BLACK", "mini-black.mp3"}, {kWhite, "WHITE", "mini-white.mp3"},
};

constexpr std::string_view kTileSheet = "mm-sheet-";
constexpr int kRows = 2;
constexpr float kCallSeconds = 0.8f;

enum Depth { kTileZ, kBalloonZ = 10, kWordZ, kNoticeZ = 15 };

} // namespace

// Since this game books at once, setScore(0) also clears the record's miniScore. showCall comes
// last because it needs the tiles and the word label.
MiniColorFinder::MiniColorFinder()
    : MiniGame(Backdrop::None, Booking::AtOnce, BACK_MODE_GAME), m_model(game().NextScene == TRAIN_TOTAL_2 ? 4 : 6) {
    loadSheet(kTileSheet);
    setScore(0);
    addTiles();
    addCaller();
    addNotice();
    showCall();
}

void MiniColorFinder::addTiles() {
    const int columns = static_cast<int>(m_model.cells().size()) / kRows;
    const Size cell{windowSize().width / columns, windowSize().height / kRows};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Row 0 is the upper one: its middle lies at 1 - 0.5 / 2 = 0.75 of the height, row 1's
            // at 0.25. Filling row by row makes a tile's index in m_tiles its cell number, which
            // showCall and touchesBegan rely on.
            const Point middle = onWindow((column + 0.5f) / columns, 1 - (row + 0.5f) / kRows);
            m_tiles.push_back(
                &addSprite(*this, "mm-main-box.png", {.at = middle, .scale = scaleToFill("mm-main-box.png", cell)}));
        }
    }
}

void MiniColorFinder::addCaller() {
    Sprite& balloon = addSprite(*this, "tu-Balloon.png", {.z = kBalloonZ});
    addSprite(balloon, "head29-2.png", {.at = Point{}, .z = 10});
    m_pWordLabel = &addLabel(*this, "", {.size = 20, .shadowOffset = 2}, {.z = kWordZ});
}

void MiniColorFinder::addNotice() {
    Node& notice = addGroup(*this, {.z = kNoticeZ});
    addSprite(notice, "ui-bar1.png", {.scale = 8, .opacity = 150});
    m_pStartLabel = &addLabel(notice, "TOUCH TO START", {.size = 30, .color = kBlack, .shadow = {}});
}

void MiniColorFinder::showCall() {
    for (size_t cell = 0; cell < m_tiles.size(); ++cell) m_tiles[cell]->setColor(kPaints[m_model.cells()[cell]].color);
    m_pWordLabel->setText(kPaints[m_model.named()].word);
    m_pWordLabel->setColor(kPaints[m_model.ink()].color);
}

void MiniColorFinder::touchesBegan(Touches touches) {
    if (m_model.state() == State::Over) return;
    if (m_model.state() == State::Waiting) {
        // This touch only starts the game and is not judged as an answer.
        m_model.start();
        m_pStartLabel->parent()->hide();
        return schedule(&MiniColorFinder::Timer_Ctrl, kCallSeconds);
    }
    // A whole hand laid on the screen answers nothing.
    if (touches.size() >= 3) return;

    const auto touched = std::ranges::find_if(
        m_tiles, [&](const Sprite* tile) { return tile->worldBox().contains(touches.front().location); });
    if (touched == m_tiles.end()) return;
    if (!m_model.Check_answer(static_cast<int>(touched - m_tiles.begin()))) return gameOver();
    setScore(score() + 1);
    audio().playEffect("back-button.mp3");
}

void MiniColorFinder::Timer_Ctrl() {
    m_model.call(gameRandom());
    showCall();
    audio().playEffect(kPaints[m_model.named()].voice);
    if (m_model.state() == State::Over) gameOver();
}

void MiniColorFinder::gameOver() {
    unschedule(&MiniColorFinder::Timer_Ctrl);
    audio().playEffect("buy-fail.mp3");
    m_pStartLabel->setText("GAME OVER");
    m_pStartLabel->parent()->show();
    endAfter(1);
}

// The tile sheet is loaded by this class and not by the base, so it is released here before the
// base leaves the scene.
void MiniColorFinder::Next_Round() {
    unloadSheet(kTileSheet);
    MiniGame::Next_Round();
}

} // namespace mv::minigames
