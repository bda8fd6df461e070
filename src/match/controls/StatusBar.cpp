/*
 * Shows the balance of the sides as a sliding picture, and gold that runs toward its new amount.
 * MainBar_Ctrl derives the picture's cut, the spark, the flames and the faces from one share, so
 * they stay in step; countGoldToward changes the text by one coin a call.
 */
#include "match/controls/StatusBar.h"

#include "match/brawl/Field.h"

namespace mv::match {

namespace {

/// By Mood.
constexpr std::array kFaces{"mg-sed.png", "mg-smile_3.png", "mg-smile.png"};

constexpr float kBelowTop = -14;

TextLabel& addAmount(Node& plate, std::string_view icon, float x, int amount, float room) {
    addSprite(plate, icon, {.offset = {x, 0}, .scale = 0.8f});
    return addLabel(plate, amount, {.size = 14, .fit = {room, 0}}, {.offset = {x + 11, 0}, .anchor = kLeftMiddle});
}

} // namespace

StatusBar::StatusBar(int gold, int jewels)
    : m_pMainBar(addSprite(*this, "mg-mainbar.png", {.at = onWindow(0.5f, 1), .offset = {0, kBelowTop}})),
      m_colours(m_pMainBar.contentSize()),
      m_iGoldShown(gold) {
    m_pMainBar.setTextureRect({0, 0, m_colours.width / 2, m_colours.height});
    for (Sprite*& flame : m_pBarEffect) flame = &addSprite(m_pMainBar, "mg-bar_flame.png", {.anchor = kRightMiddle});
    addSprite(m_pMainBar, "mg-bar_1.png");
    m_pSpark = &addSprite(m_pMainBar, "mg-bar_spark.png");
    // Both faces begin as Level, like m_leftMood, because showMoods skips a mood that is already
    // noted.
    m_pSmile = {&addSprite(m_pMainBar, kFaces[1], {.offset = {-78, 0}}),
                &addSprite(m_pMainBar, kFaces[1], {.offset = {78, 0}})};
    MainBar_Ctrl(0.5f);

    Sprite& plate =
        addSprite(*this, "ui-goldbar.png", {.at = onWindow(0, 1), .offset = {3, kBelowTop}, .anchor = kLeftMiddle});
    m_pGoldLabel = &addAmount(plate, "ui-gold.png", -58, gold, 54);
    addAmount(plate, "ui-jewel.png", 19, jewels, 34);
}

// The cut is half the picture wide and slides left as the share grows: at 0.7 and a width of 100
// it begins at 30, which puts the picture's middle at 70, under the spark.
void StatusBar::MainBar_Ctrl(float share) {
    const float width = m_colours.width / 2;
    m_pMainBar.setTextureRect({width * (1 - share), 0, width, m_colours.height});
    m_pSpark->setX(width * share);

    for (int index = 0; Sprite * flame : m_pBarEffect) {
        flame->setX(m_pSpark->x());
        // At 0.7 the left pair stretches to 1.4 and the right pair to -0.6; the minus mirrors them
        // about their right-hand anchor, so they reach the other way.
        flame->setScaleX(index++ < 2 ? 2 * share : -2 * (1 - share));
        if (oneIn(2)) flame->setFlipY(!flame->isFlippedY());
        if (oneIn(2)) flame->setVisible(!flame->isVisible());
    }

    if (share < 0.3f) return showMoods(Mood::Sad, Mood::Happy);
    if (share > 0.7f) return showMoods(Mood::Happy, Mood::Sad);
    showMoods(Mood::Level, Mood::Level);
}

void StatusBar::showMoods(Mood left, Mood right) {
    // Testing the left mood is enough, as the callers pair each left mood with one fixed right
    // mood.
    if (std::exchange(m_leftMood, left) == left) return;
    m_pSmile[0]->setFrame(kFaces[static_cast<int>(left)]);
    m_pSmile[1]->setFrame(kFaces[static_cast<int>(right)]);
}

void StatusBar::countGoldToward(int gold) {
    if (m_iGoldShown == gold) return;
    m_iGoldShown += m_iGoldShown < gold ? 1 : -1;
    m_pGoldLabel->setText(m_iGoldShown);
}

} // namespace mv::match
