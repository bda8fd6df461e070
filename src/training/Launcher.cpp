#include "training/Launcher.h"

#include "engine/Random.h"
#include "state/GameData.h"
#include "state/Text.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::training {

namespace {

constexpr float kCrossFadeSeconds = 0.5f;
constexpr int kDuelCallouts = 3;

/// The lower left corners of the brawl runner's three pages, in units: each lower and further right than the last.
constexpr Point kRunnerCorners[] = {{0, 160}, {150, 130}, {240, 30}};

int pageCount(const Session& session) {
    if (session.code == TRAIN_POWER_1) return 3;
    return session.code == TRAIN_DODGE_1 ? 1 + kDuelCallouts : 1;
}

/// A page is a picture of its own, so that only those on screen take memory. Its lettering is baked in the game's
/// language. Ours are drawn at twice their first size, so they are shown as they are.
Name pagePicture(const Session& session, int page) {
    const std::string_view family = session.code == TRAIN_POWER_1 ? "mg1_tu" : "mini_tuto";
    return Name("{}_{}-{}-{}.png", family, session.page + page, isKorean() ? "ko" : "en", sheetSuffix());
}

} // namespace

Mini_RunGame_tutorial::Mini_RunGame_tutorial() : m_session(sessionOf(game().NextScene)) {
    seedRandomFromClock();
    // Opened without a session, it shows nothing and no touch leads anywhere.
    if (game().NextScene < TRAIN_SPEED_1 || game().NextScene > TRAIN_TOTAL_3) {
        setTouchEnabled(false);
        return;
    }
    bindKey("Space", windowCentre()); // the clock runs at once, so both hands may stay on the keys
    m_pPage = &addPicture(*this, pagePicture(m_session, 0));
    if (m_session.code == TRAIN_POWER_1) {
        m_pPage->setAnchor({0, 0});
        m_pPage->setPosition(kRunnerCorners[0] * unit());
    } else if (m_session.code == TRAIN_DODGE_1) {
        // Its middle half its size from the top left corner, which it touches.
        const Size half = m_pPage->boundingBox().size() * 0.5f;
        m_pPage->setPosition({half.width, windowSize().height - half.height});
    }
}

void Mini_RunGame_tutorial::placeCallouts() {
    // The last mirrors the picture into the bottom right corner; the other two lie between them.
    const Point first = m_pPage->position();
    const Point last{windowSize().width - first.x, windowSize().height - first.y};
    const Point sum = first + last;
    const Point places[kDuelCallouts] = {{sum.x / 2.5f, sum.y / 1.75f}, {sum.x / 1.75f, sum.y / 2.75f}, last};
    for (int callout = 0; callout < kDuelCallouts; ++callout) {
        m_callouts.push_back(&addPicture(*this, pagePicture(m_session, callout + 1), {.visible = false}));
        m_callouts.back()->setPosition(places[callout]);
    }
}

void Mini_RunGame_tutorial::Tutorial() {
    if (m_iTouchCount >= pageCount(m_session)) {
        openScreen(m_session.game, kCrossFadeSeconds);
        return;
    }
    if (m_session.code == TRAIN_DODGE_1) return m_callouts[m_iTouchCount - 1]->show();
    Sprite& page = addPicture(*this, pagePicture(m_session, m_iTouchCount), {.anchor = {0, 0}});
    page.setPosition(kRunnerCorners[m_iTouchCount] * unit());
}

void Mini_RunGame_tutorial::touchesBegan(Touches /*touches*/) {
    ++m_iTouchCount;
    if (m_iTouchCount >= pageCount(m_session)) setTouchEnabled(false);
    if (m_session.code == TRAIN_DODGE_1) {
        if (m_callouts.empty()) placeCallouts();
        return Tutorial();
    }
    if (m_session.code == TRAIN_POWER_1) return Tutorial();
    host().adclose();
    openScreen(m_session.game, kCrossFadeSeconds);
}

} // namespace mv::training
