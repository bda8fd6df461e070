#include "training/Launcher.h"

#include "engine/Random.h"
#include "state/GameData.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"
#include "ui/Widgets.h"

namespace mv::training {

namespace {

constexpr float kPageScale = 2;
constexpr float kCrossFadeSeconds = 0.5f;

/// Where the pictures of a longer explanation lie, in reading order. A third that is the last lies in the middle.
constexpr Point kPanelPlaces[] = {{-118, 84}, {118, 84}, {-118, -64}, {118, -64}};

int pageCount(const Session& session) {
    if (session.code == TRAIN_POWER_1) return 3;
    return session.code == TRAIN_DODGE_1 ? 4 : 1;
}

Name pageFrame(const Session& session, int page) {
    if (session.code == TRAIN_POWER_1) return Name("mg1_tu_{}.png", session.page + page);
    return Name("mini_tuto_{}.png", session.page + page);
}

TextLabel& addPrompt(Node& parent) {
    Node& strip = addGroup(parent, {.offset = {0, -150}, .z = 1});
    addSprite(strip, "ui-bar1.png", {.scale = {3, 4}, .tint = kBlack, .opacity = 170});
    TextLabel& prompt = addLabel(strip, "", {.size = 15, .koreanSize = 12, .color = kTitleYellow});
    prompt.run(act::forever(act::sequence({act::fadeTo(0.6f, 120), act::fadeTo(0.6f, 255)})));
    return prompt;
}

} // namespace

Mini_RunGame_tutorial::Mini_RunGame_tutorial() : m_session(sessionOf(game().NextScene)), m_prompt(addPrompt(*this)) {
    loadSheet("mini1_games-");
    seedRandomFromClock();
    addTiledBackground(*this, -1);
    addPages();
    bindKey("Space", windowCentre()); // the clock runs at once, so both hands may stay on the keys
    Tutorial();
}

void Mini_RunGame_tutorial::addPages() {
    const int count = pageCount(m_session);
    for (int page = 0; page < count; ++page) {
        Point offset = count > 1 ? kPanelPlaces[page] : Point{};
        if (count == 3 && page == 2) offset.x = 0;
        m_pages.push_back(
            &addSprite(*this, pageFrame(m_session, page), {.offset = offset, .scale = kPageScale, .visible = false}));
    }
}

void Mini_RunGame_tutorial::Tutorial() {
    Node& page = *m_pages[m_iTouchCount];
    page.show();
    if (m_iTouchCount > 0) page.run(act::pulse(page.scale()));
    const bool isLast = &page == m_pages.back();
    m_prompt.setText(isLast ? Text{"눌러서 시작", "TAP TO START"} : Text{"눌러서 계속", "TAP FOR MORE"});
}

void Mini_RunGame_tutorial::touchesBegan(Touches /*touches*/) {
    if (++m_iTouchCount < std::ssize(m_pages)) return Tutorial();
    setTouchEnabled(false);
    host().adclose();
    openScreen(m_session.game, kCrossFadeSeconds);
}

} // namespace mv::training
