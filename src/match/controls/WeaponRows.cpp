/*
 * Fills two rows with weapon buttons and turns a press into a throw. Each button finds its Weapon
 * by index; throw_weapon asks the brawl, takes one from the stock kept in the game data and starts
 * the cool-down, which countStep then runs down in whole steps.
 */
#include "match/controls/WeaponRows.h"

#include <algorithm>

#include "match/controls/Bars.h"
#include "state/GameData.h"

namespace mv::match {

namespace {

struct Offer {
    ObjectKind kind;
    int coolSeconds;
    std::string_view picture;
};

constexpr Offer kLowerRow[] = {
    {OBJ_TRASHCAN, 5, "weapon13-4-1.png"},        {OBJ_TIRE, 8, "weapon13-5-1.png"},
    {OBJ_HEAVY_BALL, 5, "weapon13-1-2.png"},      {OBJ_FIRE_BALL, 8, "weapon13-1-3.png"},
    {OBJ_LIGHTNING_BALL, 10, "weapon13-1-4.png"}, {OBJ_MACHINEGUN, 16, "weapon13-8-1.png"},
};

constexpr Offer kUpperRow[] = {
    {OBJ_BASIC_BAT, 5, "weapon13-2-2.png"},   {OBJ_STEEL_BAT, 8, "weapon13-2-3.png"},
    {OBJ_NEEDLE_BAT, 10, "weapon13-2-4.png"}, {OBJ_HEAVY_BAT, 12, "weapon13-2-5.png"},
    {OBJ_MECHA_BAT, 15, "weapon13-2-6.png"},  {OBJ_SOJU_BOTTLE, 5, "weapon13-3-1.png"},
    {OBJ_BEER_BOTTLE, 6, "weapon13-3-2.png"},
};

constexpr int kStepsPerSecond = 60;
constexpr int kSoldOutOpacity = 150;
/// A weapon that is out of stock before the match looks almost as usual; only its button refuses.
constexpr int kUnstockedOpacity = 254;
constexpr Size kIconRoom{50, 29}; ///< units
constexpr float kBubbleScale = 0.5f;

} // namespace

WeaponRows::WeaponRows(Brawl& brawl, std::function<bool()> admits, std::function<void()> onClose)
    : m_brawl(brawl), m_admits(std::move(admits)) {
    Node& lower = addGroup(*this, {.at = onWindow(0.5f, 0), .offset = {0, 22}});
    for (const Offer& offer : kLowerRow) addWeapon(lower, offer.kind, offer.coolSeconds, offer.picture);
    addButton(lower, "mg-weapon_back.png", std::move(onClose));
    lineUp(lower);

    Node& upper = addGroup(*this, {.at = onWindow(0.5f, 0), .offset = {0, 65}});
    for (const Offer& offer : kUpperRow) addWeapon(upper, offer.kind, offer.coolSeconds, offer.picture);
    lineUp(upper);
}

void WeaponRows::addWeapon(Node& row, ObjectKind kind, int coolSeconds, std::string_view picture) {
    // The tag is read before the weapon is added, so it is the weapon's own index. The button
    // keeps that and no reference, because later calls still grow m_weapons and may move its
    // elements.
    Button& button =
        addButton(row, "mg-weapon_box.png", [this, tag = m_weapons.size()] { throw_weapon(m_weapons[tag]); });
    Weapon& weapon = m_weapons.emplace_back(kind, coolSeconds * kStepsPerSecond);

    const Size size = pictureSize(picture) * (1 / unit());
    // The tightest limit wins: a picture of 100 by 20 units gets min(0.5, 1.45, 1.2) = 0.5, and
    // being over twice as long as high it is tilted. One of 20 by 20 stops at 1.2.
    const float fit = std::min({kIconRoom.width / size.width, kIconRoom.height / size.height, 1.2f});
    const bool isLong = size.width > 2 * size.height;
    weapon.m_pWeaponIcon =
        &addSprite(button, picture, {.offset = {0, 2}, .scale = fit, .rotation = isLong ? -25.0f : 0, .z = 1});

    weapon.m_pWeaponTimer = &button.add<ProgressTimer>(2, "mg-weapon_box.png");
    applyPlace(*weapon.m_pWeaponTimer, {.z = 2, .tint = kBlack, .opacity = 170});

    const Place corner{.offset = {19, -10}, .z = 3};
    Place bubble = corner;
    bubble.scale = kBubbleScale;
    addSprite(button, "ui-mol.png", bubble).setFlipY(true);
    // The count shrinks to stay inside its small bubble.
    const float room = 0.85f * kBubbleScale * pictureUnits("ui-mol.png").width;
    weapon.m_pCountLabel = &addLabel(button, 0, {.size = 11, .fit = {room, room}}, corner);
    weapon.showStock();
    // This must follow showStock, which has just set the sold-out opacity for an empty stock.
    if (weapon.stock() < 1) weapon.m_pWeaponIcon->setOpacity(kUnstockedOpacity);
}

int& WeaponRows::Weapon::stock() const {
    // This is a reference into the game data, so the decrement in throw_weapon changes the stock
    // itself.
    return game().Market_Sell_Weapon[kind - OBJ_BALL];
}

void WeaponRows::Weapon::showStock() const {
    m_pCountLabel->setText(stock());
    m_pWeaponIcon->setOpacity(stock() > 0 ? 255 : kSoldOutOpacity);
}

void WeaponRows::throw_weapon(Weapon& weapon) {
    if (!m_admits() || weapon.m_fWeaponCool > 0 || weapon.stock() < 1) return;
    // drop_myWeapon is asked last, and stock and cool-down change only after it has agreed, so a
    // refused throw costs nothing.
    if (!m_brawl.check_enableWeapon() || !m_brawl.drop_myWeapon(weapon.kind)) return;
    --weapon.stock();
    weapon.showStock();
    weapon.m_fWeaponCool = weapon.coolSteps;
    weapon.m_pWeaponTimer->setPercentage(100);
}

void WeaponRows::countStep() {
    for (Weapon& weapon : m_weapons) {
        // A wait of 5 seconds is 300 steps: the first leaves 299 and a shade of 99.7 percent, the
        // last clears it. Skipping nought keeps the count from going negative.
        if (weapon.m_fWeaponCool == 0) continue;
        weapon.m_pWeaponTimer->setPercentage(100.0f * static_cast<float>(--weapon.m_fWeaponCool) / weapon.coolSteps);
    }
}

} // namespace mv::match
