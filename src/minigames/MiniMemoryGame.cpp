/*
 * Plays a memory game in which one more star appears each round and the player must tap the new
 * one. A curtain hides the change: it closes, Stop_In_Layer shows the next star, and Out_Layer
 * starts the model's search and draws the curtain away. A right tap closes it again for the next
 * round, while a wrong tap, a time-out or the last star closes it with a final word and then ends
 * the game. The model's count of found stars is also the index of the next star to show.
 */
#include "minigames/MiniMemoryGame.h"

#include <fmt/format.h>

namespace mv::minigames {

namespace {

constexpr float kCurtainSeconds = 0.5f; // of each of its moves and rests
constexpr float kOvershoot = 10;

/// Stretched a little across, then up, twice over.
Action squash(float rest) {
    // Five steps of 0.05 seconds make a quarter of a second. The last returns to `rest`, which
    // must therefore be the star's scale when idle.
    constexpr float kStepSeconds = 0.05f;
    const Action across = act::scaleTo(kStepSeconds, 1.15f * rest, 0.95f * rest);
    const Action up = act::scaleTo(kStepSeconds, 0.95f * rest, 1.15f * rest);
    return act::sequence({across, up, across, up, act::scaleTo(kStepSeconds, rest)});
}

std::string roundTitle(int found) {
    return fmt::format("FIND NEW STAR!\nROUND {}", found + 1);
}

} // namespace

// The cover's depth of three window heights keeps it above the stars, whose depths stay below two.
// The game opens with the curtain already closed, so it enters the cycle at Stop_In_Layer.
MiniMemoryGame::MiniMemoryGame()
    : MiniGame(Backdrop::None, Booking::AtOnce),
      m_model(gameRandom()),
      m_pCover(add<ColorLayer>(static_cast<int>(3 * windowSize().height), kYellow)),
      m_pInfoLabel(addLabel(m_pCover, roundTitle(0), {.size = 30, .color = kBlack, .shadow = {}}, {.z = 1})) {
    loadSheet("re-sheet-");
    setScore(0);
    for (int star = 0; star < MemoryModel::kStars; ++star) addStar(star);
    decorateCover();
    Stop_In_Layer();
    schedule(&MiniMemoryGame::Timer_Ctrl);
}

void MiniMemoryGame::addStar(int index) {
    const MemoryModel::Star& star = m_model.stars()[index];
    const int row = star.cell / MemoryModel::kColumns;
    const int column = star.cell % MemoryModel::kColumns;
    // Scales the picture to the height of one row; the star's own size is multiplied in below.
    const float fit = windowSize().height / MemoryModel::kRows / pictureSize("ui-star.png").height;
    // A star stands half a star in from its cell's left edge, and half a row up from its bottom.
    const auto cellCorner = [](int row, int column) {
        return Point{windowSize().width / MemoryModel::kColumns * column,
                     windowSize().height / MemoryModel::kRows * row};
    };
    const Point place = cellCorner(row, column) + pictureSize("ui-star.png").centre() * fit;
    // Stars dealt to the lower rows are drawn over the higher ones, whichever cell they were shuffled to.
    const float dealtY = cellCorner(index / MemoryModel::kColumns, 0).y + windowSize().height / MemoryModel::kRows / 2;
    const int z = static_cast<int>(2 * windowSize().height - dealtY);

    Button& button =
        addButton(*this, "ui-star.png", [this, index] { Obj_Click(index); },
                  {.at = place, .scale = fit * star.size, .rotation = star.rotation, .z = z, .visible = false});
    button.withPressedScale(1);
    addSprite(button, "re-m_light.png", {.scale = 0.5f, .z = -1});
    // Stars are added in ascending order, so a position in this list equals the model's star
    // index.
    m_arrStar.push_back(&button);
}

void MiniMemoryGame::decorateCover() {
    Sprite& star = addSprite(m_pCover, "ui-star.png", {.offset = {0, pictureUnits("ui-star.png").height}});
    const Place behind{.z = -1, .opacity = 150};
    addSprite(star, "ui-backlight1.png", behind).run(act::forever(act::rotateBy(3, 45)));
    addSprite(star, "ui-backlight1.png", behind);
}

void MiniMemoryGame::In_Layer(const Words& words, std::function<void()> then) {
    m_pInfoLabel.setText(words);
    // The previous move may still be under way when a tap or time-out calls for the curtain, and
    // would otherwise compete with the new one.
    m_pCover.stopAllActions();
    m_pCover.setX(2 * windowSize().width);
    // The curtain comes from the right, runs 10 units past its resting place and settles back.
    // `then` runs after both moves, one second in all.
    m_pCover.run(act::sequence({act::moveTo(kCurtainSeconds, units(-kOvershoot, 0)), act::moveTo(kCurtainSeconds, {}),
                                act::call(std::move(then))}));
}

void MiniMemoryGame::Stop_In_Layer() {
    // With three stars found this shows index 3, the fourth star. A FoundAll verdict goes to
    // End_In instead, so this step does not follow it.
    m_arrStar[m_model.found()]->show();
    scheduleOnce(&MiniMemoryGame::Out_Layer, kCurtainSeconds);
}

void MiniMemoryGame::Out_Layer() {
    m_model.startSearch();
    m_pCover.run(act::sequence(
        {act::moveTo(kCurtainSeconds, units(kOvershoot, 0)), act::moveTo(kCurtainSeconds, onWindow(-2, 0))}));
}

void MiniMemoryGame::Timer_Ctrl() {
    if (m_model.step()) End_In("TOO SLOW!", "buy-fail.mp3");
}

void MiniMemoryGame::Obj_Click(int star) {
    using Verdict = MemoryModel::Verdict;
    const Verdict verdict = m_model.tap(star);
    if (verdict == Verdict::Ignored) return;
    m_arrStar[star]->run(squash(m_arrStar[star]->scale()));
    setScore(m_model.found());

    if (verdict == Verdict::Wrong) return End_In("WRONG!!", "buy-fail.mp3");
    if (verdict == Verdict::FoundAll) return End_In("GENIUS!!", "buy-item.mp3");
    audio().playEffect("buy-item.mp3");
    // The title is made from the new count, so after the third find it reads ROUND 4.
    In_Layer(roundTitle(m_model.found()), [this] { Stop_In_Layer(); });
}

// The curtain takes a second to close and endAfter adds half a second, so the word can be read
// before the scene changes.
void MiniMemoryGame::End_In(std::string_view word, std::string_view sound) {
    audio().playEffect(sound);
    In_Layer(word, [this] { endAfter(kCurtainSeconds); });
}

} // namespace mv::minigames
