/*
 * Each step delivers input, runs actions and selectors unless paused, starts a requested scene and
 * only then destroys what was retired, so code running within the frame can still hold nodes it
 * has just replaced. A scene moves from next to current to outgoing, and from there, like a
 * replaced overlay, into the retired list.
 */
#include "engine/Director.h"

#include "engine/Canvas.h"
#include "engine/FrameTime.h"
#include "engine/Sprite.h"

namespace mv {

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    crossFadeTo(std::move(scene), 0);
}

void Director::crossFadeTo(std::unique_ptr<Scene> scene, float seconds) {
    if (!scene) return;
    if (m_scene) m_scene->setRunning(false);
    // An earlier request still waiting is retired without ever having started.
    retire(std::exchange(m_next, std::move(scene)));
    m_nextFadeFrames = toFrames(seconds);
}

void Director::setOverlay(std::unique_ptr<Node> overlay) {
    retire(std::exchange(m_overlay, std::move(overlay)));
    if (m_overlay) m_overlay->setRunning(true);
}

void Director::step() {
    ++m_frameCount;
    m_scheduler.beginFrame();
    retargetInput();
    m_input.deliver(m_touched);
    if (!m_paused) {
        m_actions.step();
        m_scheduler.step();
        if (m_outgoing && ++m_fadeElapsed >= m_fadeFrames) retire(std::move(m_outgoing));
    }
    // Outside the pause check, so a paused director can still change scenes.
    if (m_next) startNextScene();
    destroyRetired();
    if (m_scene) Sprite::reportMissingFrames(*m_scene);
}

void Director::retargetInput() {
    Node* target = m_overlay ? m_overlay.get() : isFading() ? nullptr : m_scene.get();
    if (target != m_touched) m_input.loseFingers(std::exchange(m_touched, target));
}

void Director::startNextScene() {
    // The inner exchange makes the next scene current, the outer one makes the old scene outgoing,
    // and a scene still fading out from an earlier change is retired.
    retire(std::exchange(m_outgoing, std::exchange(m_scene, std::move(m_next))));
    m_fadeFrames = m_nextFadeFrames;
    m_fadeElapsed = 0;
    if (m_fadeFrames <= 0) retire(std::move(m_outgoing));
    m_scene->setRunning(true);
    ++m_sceneCount;
}

void Director::retire(std::unique_ptr<Node> node) {
    if (!node) return;
    node->setRunning(false);
    m_retired.push_back(std::move(node));
}

void Director::destroyRetired() {
    if (m_touched && !m_touched->isRunning()) m_input.loseFingers(std::exchange(m_touched, nullptr));
    m_input.dropRemovedItems();

    // A destructor may remove further nodes.
    while (!m_retired.empty()) {
        const std::unique_ptr<Node> last = std::move(m_retired.back());
        m_retired.pop_back();
    }
}

void Director::draw(Canvas& canvas) const {
    if (m_outgoing) {
        m_outgoing->render(canvas);
        canvas.beginVeil();
        m_scene->render(canvas);
        // A 30-frame fade at elapsed 15 gives 255 * 15 / 30, cut to 127. An outgoing scene is kept
        // only when the fade has frames, so the divisor is above zero.
        canvas.endVeil(static_cast<uint8_t>(255 * m_fadeElapsed / m_fadeFrames));
    } else if (m_scene) {
        m_scene->render(canvas);
    }
    if (m_overlay) m_overlay->render(canvas);
}

void Director::reset() {
    retire(std::move(m_overlay));
    retire(std::move(m_next));
    retire(std::move(m_outgoing));
    retire(std::move(m_scene));
    destroyRetired();
    m_input = {};
    m_frameCount = 0;
    m_paused = false;
}

Director& director() {
    static Director instance;
    return instance;
}

} // namespace mv
