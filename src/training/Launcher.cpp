#include "training/Launcher.h"

#include "engine/Random.h"
#include "state/GameData.h"
#include "state/Text.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::training {

namespace {

constexpr float kCrossFadeSeconds = 0.5f;

/// Where the pictures of a longer explanation lie, in reading order. A third that is the last lies in the middle.
/// Piled from the upper left, each lower and further right, our wide pages would cover the captions of those before.
constexpr Point kPanelPlaces[] = {{-118, 84}, {118, 84}, {-118, -64}, {118, -64}};

int pageCount(const Session& session) {
    if (session.code == TRAIN_POWER_1) return 3;
    return session.code == TRAIN_DODGE_1 ? 4 : 1;
}

/// A page is a picture of its own, as large as the smallest window, so that only those on screen take memory. It is
/// drawn at its own size: doubled, as the sheet's small pictures were, it would run off the window. Its lettering
/// is baked in the game's language.
Name pagePicture(const Session& session, int page) {
    const std::string_view family = session.code == TRAIN_POWER_1 ? "mg1_tu" : "mini_tuto";
    return Name("{}_{}-{}-{}.png", family, session.page + page, isKorean() ? "ko" : "en", sheetSuffix());
}

/// Our pages say nothing of what a touch does, so a strip under them tells whether it turns the page or starts.
TextLabel& addPrompt(Node& parent) {
    Node& strip = addGroup(parent, {.offset = {0, -150}, .z = 1});
    addSprite(strip, "ui-bar1.png", {.scale = {3, 4}, .tint = kBlack, .opacity = 170});
    TextLabel& prompt = addLabel(strip, "", {.size = 15, .koreanSize = 12, .color = kTitleYellow});
    prompt.run(act::forever(act::sequence({act::fadeTo(0.6f, 120), act::fadeTo(0.6f, 255)})));
    return prompt;
}

} // namespace

Mini_RunGame_tutorial::Mini_RunGame_tutorial() : m_session(sessionOf(game().NextScene)), m_prompt(addPrompt(*this)) {
    seedRandomFromClock();
    addTiledBackground(*this, -1);
    bindKey("Space", windowCentre()); // the clock runs at once, so both hands may stay on the keys
    Tutorial();
}

void Mini_RunGame_tutorial::Tutorial() {
    const int count = pageCount(m_session);
    Point offset = count > 1 ? kPanelPlaces[m_iTouchCount] : Point{};
    if (count == 3 && m_iTouchCount == 2) offset.x = 0;
    Sprite& page = addPicture(*this, pagePicture(m_session, m_iTouchCount), {.offset = offset});
    if (m_iTouchCount > 0) page.run(act::pulse(page.scale()));
    const bool isLast = m_iTouchCount + 1 == count;
    m_prompt.setText(isLast ? Text{"눌러서 시작", "TAP TO START"} : Text{"눌러서 계속", "TAP FOR MORE"});
}

void Mini_RunGame_tutorial::touchesBegan(Touches /*touches*/) {
    if (++m_iTouchCount < pageCount(m_session)) return Tutorial();
    setTouchEnabled(false);
    host().adclose();
    openScreen(m_session.game, kCrossFadeSeconds);
}

} // namespace mv::training
