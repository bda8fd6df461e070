// What the match draws around a fighter: gauge, name box, selection ring, hit spark and critical mark.

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "fighter/myHero.h"
#include "rig/Skin.h"
#include "state/Names.h"

namespace mv {
namespace {

constexpr int kMarkZ = 8;
constexpr Point kLeftMiddle{0, 0.5f};

// Above the camera target, in units of a full-sized figure.
constexpr float kNameBoxLift = 110;
constexpr float kGaugeLift = 100;

constexpr size_t kMaxNameLength = 15;
constexpr float kLetterScale = 0.35f;

Sprite& addMark(Node& parent, std::string_view frame, Point anchor, Point position, float scale = 1) {
    Sprite& mark = parent.add<Sprite>(kMarkZ);
    mark.setFrame(frame);
    mark.setAnchor(anchor);
    mark.setPosition(position);
    mark.setScale(scale);
    return mark;
}

Name positionFrame(const myHero& hero) {
    // The hero class is tested before variant and position, which therefore do not matter for it.
    // For the others, VARIANT_1 with position 0 gives "Position5_1_1.png", and another variant
    // with position 3 gives "Position5_2_3.png".
    if (!hero.isTeamType()) return Name("Position13_1_1.png");
    if (hero.m_iClass == CLASS_HERO) return Name("Position5_12.png");
    return Name("Position5_{}_{}.png", hero.m_iVariant == VARIANT_1 ? 1 : 2, std::max(hero.m_iPosition, 1));
}

// Letters come after '9' in ASCII and take the suffix: on sheet 5, 'A' gives "5A_2.png" and '7'
// gives "57.png".
Name letterFrame(int sheet, char letter) {
    return Name("{}{}{}.png", sheet, letter, letter > '9' ? "_2" : "");
}

} // namespace

// Needs the batch node, the shadow and the root to exist. It must run before buildGauge() and
// buildNameBox(), which hang their marks on m_pCamTarget.
void myHero::buildMarks() {
    m_pCamTarget = &m_pBatchNode->add<Sprite>(0);
    m_pCriticalMark = &rig::addHidden(*m_pBatchNode, 4, Name("cri{}.png", effectSheet()));

    m_pSelectRing = &rig::addHidden(*m_pShadow, 0, Name("select_shadow{}_2.png", effectSheet()));
    m_pSelectRing->setAnchor({0.5f, 0});
    m_pSelectRing->setPosition(m_pShadow->contentSize().centre());

    m_pHitEffect = &rig::addHidden(*m_pRoot, kMarkZ, Name("Hitted_Effect{}-1.png", effectSheet()));
    m_pHitEffect->setAnchor({0, 0});
    m_pHitEffect->setScale(3 * m_fImageScale);
}

void myHero::buildGauge() {
    const int sheet = effectSheet();
    // Sides other than 1 and 2 share the third colour.
    const int colour = m_iSide == 1 || m_iSide == 2 ? m_iSide : 3;
    m_pHpBar = &addMark(*m_pCamTarget, Name("hpgaugebar{}.png", sheet), kLeftMiddle, {-15 * m_fUnit, 0}, m_fImageScale);
    // A child of the bar, so it moves and scales with it, including the width that layOutGauge()
    // gives.
    m_pHpFrame = &addMark(*m_pHpBar, Name("hpgauge{}_{}.png", sheet, colour), kLeftMiddle,
                          {0, m_pHpBar->contentSize().height / 2});
    m_pHpIcon = &addMark(*m_pCamTarget, Name("hpicon{}.png", sheet), {0.5f, 0.5f}, {-20 * m_fUnit, 0}, m_fImageScale);
}

void myHero::buildNameBox(int id) {
    const int sheet = effectSheet();
    m_pNameBox = &addMark(*m_pCamTarget, Name("namebox{}_1.png", sheet), {}, {-30 * m_fUnit, 0}, m_fImageScale);
    // Stays hidden until SelectCharacter(true).
    m_pNameBox->setVisible(false);
    addMark(*m_pNameBox, positionFrame(*this), {}, {});

    const std::string_view name = Get_Player_String_Name(m_iType - TYPE_TEAM_1 + 1, id);
    float advance = 0;
    for (const char letter : name.substr(0, kMaxNameLength)) {
        const Point position = Point{24, 8} * innerUnit() + Point{advance, 0};
        const Sprite& sprite = addMark(*m_pNameBox, letterFrame(sheet, letter), {}, position, kLetterScale);
        // The pen moves by the scaled width and drops the fraction after each letter: two letters
        // 41 wide put it at 14 and then at 28, not 28.7.
        advance = std::trunc(advance + kLetterScale * sprite.contentSize().width);
    }
}

// Changes only the height and keeps each mark's x from when it was built. The lift grows with the
// figure, so at m_fSize 0.5 the name box's 110 units count as 55, on top of a fifth of the head's
// scaled height.
void myHero::layOutGauge() {
    const auto lift = [&](Sprite& sprite, float units) {
        const float headroom = m_pHead->contentSize().height * m_fImageScale / 5;
        sprite.setPosition({sprite.position().x, headroom + units * m_fSize * m_fUnit});
    };
    lift(*m_pNameBox, kNameBoxLift);
    lift(*m_pHpBar, kGaugeLift);
    lift(*m_pHpIcon, kGaugeLift);
    // 30 of 120 points give a quarter of the width. The zero tests also avoid dividing by a
    // maximum of 0.
    m_pHpFrame->setScaleX(m_fHp > 0 && m_fMaxHp > 0 ? m_fHp / m_fMaxHp : 0);
}

void myHero::SelectCharacter(bool on) {
    // A dead fighter's selection is left as it is, whichever way the call goes.
    if (m_iState == ACT_DEAD) return;
    m_bSelected = on;
    m_pNameBox->setVisible(on);
    m_pSelectRing->setVisible(on);
    m_pShadow->setFrame(on ? Name("select_shadow{}_1.png", effectSheet()) : rig::shadowFrame(*this));
    m_pShadow->setOpacity(on ? 200 : 85);
    // The sizes are set back only on deselecting; selecting leaves the current ones alone.
    if (!on) {
        m_pSelectRing->setScale(1);
        m_pShadow->setScale(2 * m_fImageScale * m_fSize);
    }
}

// Shows the chosen frame and leaves it showing; on sheet 1, number 2 gives "Hitted_Effect1-2.png".
void myHero::hitted_effect(int number) {
    m_pHitEffect->setFrame(Name("Hitted_Effect{}-{}.png", effectSheet(), number));
    m_pHitEffect->setVisible(true);
}

} // namespace mv
