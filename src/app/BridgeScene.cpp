#include "app/BridgeScene.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "state/Characters.h"
#include "state/Names.h"
#include "state/Wallet.h"
#include "ui/Screen.h"
#include "ui/Widgets.h"

namespace mv::app {

namespace {

constexpr float kTauntStepSeconds = 0.25f;
constexpr int kTauntCount = 17;
constexpr Size kTauntRoom{94, 54}; ///< in the balloon, in units
// The shut door's disc, in units: its centre above the window's middle, and its radius with the rim's shadow.
constexpr float kDiscLift = 40;
constexpr float kDiscRadius = 116;
// A balloon raised over the head stands off the window's right edge and dips its tail into his hair, in units.
constexpr float kRaisedInset = 12;
constexpr float kRaisedDip = 8;

bool coversDisc(const Rect& box) {
    const Point centre = windowCentre() + units(0, kDiscLift);
    const Point nearest{std::clamp(centre.x, box.x, box.right()), std::clamp(centre.y, box.y, box.top())};
    return distance(nearest, centre) < kDiscRadius * unit();
}

Name opponentHead(const GameData& data) {
    switch (data.GameKind) {
        case MATCH_HERO_BATTLE:
        case MATCH_MERCENARY_BATTLE:
        case MATCH_HERO_AND_MERCENARY:
        case MATCH_MERCENARY_AND_HERO:
        case MATCH_ROYAL_RUMBLE: return Name("head13-1.png"); // no team to speak for: the umpire does
        case MATCH_R2B2: return Name("head33-1.png");
        default: return Name("head{}-6.png", teamType(data.CurrentEnemy));
    }
}

/// A watched game's stake is taken as the game starts and settled as it ends. The save on the way in keeps it in the
/// purse, as before the bet, so that quitting during the game neither loses the stake nor wins it.
void giveStakeBack(GameData& saved) {
    creditGold(saved, saved.betMoney);
    saved.betSig = saved.betMoney = saved.betOdd = 0;
}

} // namespace

BridgeScene::BridgeScene() : m_plan(planTransit(game())) {
    closeBannerUnlessTutorial();
    if (m_plan.stopsMusic) audio().stopMusic();
    if (m_plan.saves) m_save.emplace(nullptr, m_plan.savesStakeBack ? giveStakeBack : nullptr);
    start(Look::ShutDoor, m_plan.program.lastStep + 1, m_plan.taunts ? kTauntStepSeconds : 0);
    if (m_plan.taunts) addTaunt();
}

void BridgeScene::addTaunt() {
    const Name face = opponentHead(game());
    const Size size = pictureSize(face);
    Sprite& head =
        addSprite(*this, face, {.at = Point{width() - size.width, size.height}, .scale = {-1.5f, 1.5f}, .z = 10});
    if (face == "head5-6.png") {
        addSprite(head, "head5-6-1.png", {.at = Point{}, .offset = {41, -34}, .anchor = kBottomMiddle});
    }

    const Point mouth{width() - 1.4f * size.width, head.y() + 0.25f * size.height};
    Sprite& balloon = addSprite(*this, "tu-Balloon.png", {.at = mouth, .anchor = {1, 0}, .scale = 0.9f, .z = 100});
    balloon.setFlipX(true);
    // Where the window is too narrow for the disc, the balloon and the head side by side, the balloon rises over the
    // head so that it leaves the door's logo whole.
    if (coversDisc(balloon.worldBox())) {
        balloon.setPosition({width() - kRaisedInset * unit(), head.worldBox().top() - kRaisedDip * unit()});
    }

    // Each taunt has a size that fills the balloon. Both languages are set in the Latin font, which takes the Korean
    // letters from the Korean one. A taunt that still overflows our balloon shrinks to fit it.
    constexpr std::array<float, kTauntCount> kSizes{14, 9,  11,   10.5f, 9.5f,  9.5f, 10.5f, 9,    14.5f,
                                                    12, 12, 9.5f, 11.5f, 10.5f, 16,   14,    14.5f};
    const int taunt = random(kTauntCount);
    // In units, as the balloon is: a size divided by the UI scale would leave finer windows a smaller taunt in it.
    const float textSize = isKorean() ? 14 : kSizes[taunt];
    const Point middle = balloon.worldBox().centre();
    Words words = Trash_Talk(taunt);
    words.font = Font::Latin;
    addLabel(*this, words, {.size = textSize, .color = kBlack, .shadow = {}, .fit = kTauntRoom},
             {.at = middle, .offset = {0, 6}, .z = 101});

    const char* voice = random(2) == 0 ? "cursing" : "short-lol";
    audio().playEffect(Name("{}{}.mp3", voice, 1 + random(2)));
}

void BridgeScene::doStep(int step) {
    const TransitPlan::Program& program = m_plan.program;
    for (const std::string_view sheet : m_plan.unload) {
        if (step == program.unloadStep && !sheet.empty()) unloadSheet(sheet);
    }
    if (step == program.loadStep) loadSheet(m_plan.load);
    if (m_save) step < program.lastStep ? m_save->step() : m_save->finish();
}

void BridgeScene::next() {
    if (!m_plan.music.empty()) audio().playMusic(m_plan.music, Audio::Repeat::Loop);
    host().adclose();
    openScreen(m_plan.target);
}

} // namespace mv::app
