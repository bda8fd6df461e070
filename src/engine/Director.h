#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ActionRunner.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"

namespace mv {

/// Owns the scene and plays it a frame at a time.
class Director {
public:
    ~Director() { reset(); }

    /// The design area, which is stretched to fill the real window.
    Size windowSize() const { return m_windowSize; }
    void setWindowSize(Size size) { m_windowSize = size; }

    /// The old scene falls silent at once and is destroyed at the end of the frame. Of two requests the last wins.
    void replaceScene(std::unique_ptr<Scene> scene);
    /// The same, with the new scene fading in over the old. Neither gets touches meanwhile.
    void crossFadeTo(std::unique_ptr<Scene> scene, float seconds);

    /// Null before the first scene has started.
    Scene* runningScene() const { return m_scene.get(); }
    bool isFading() const { return m_outgoing != nullptr; }
    /// How many scenes have started so far.
    int sceneCount() const { return m_sceneCount; }

    /// A host's dialog: it lies above every scene and takes all touches, while the scene plays on. Null closes it.
    void setOverlay(std::unique_ptr<Node> overlay);
    Node* overlay() const { return m_overlay.get(); }

    /// A paused director still delivers touches, but runs no action and no selector.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    Input& input() { return m_input; }

    /// One logic frame: input, actions, selectors, scene replacement, destruction of what was removed.
    void step();
    void draw(Canvas& canvas) const;
    int64_t frameCount() const { return m_frameCount; }

    /// Destroys every scene and starts afresh.
    void reset();

private:
    friend class Node;

    void retire(std::unique_ptr<Node> node);
    void retargetInput();
    void startNextScene();
    void destroyRetired();

    Scheduler m_scheduler;
    ActionRunner m_actions;
    Input m_input;

    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Scene> m_next;
    std::unique_ptr<Scene> m_outgoing;
    std::unique_ptr<Node> m_overlay;
    std::vector<std::unique_ptr<Node>> m_retired;
    Node* m_touched = nullptr; ///< the root that the fingers which are down belong to

    Size m_windowSize{960, 640};
    int64_t m_frameCount = 0;
    int m_sceneCount = 0;
    float m_nextFadeFrames = 0;
    float m_fadeFrames = 0;
    float m_fadeElapsed = 0;
    bool m_paused = false;
};

Director& director();

} // namespace mv
