#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Layer.h"
#include "host/Host.h"
#include "state/SceneCodes.h"
#include "ui/Routes.h"
#include "ui/TopMenuLayer.h"

namespace mv {

/// Whether the top bar goes as the door closes over a screen that is left.
enum class TopBarOnLeaving { Hide, Keep };
/// Whether the door's slam rings out or is cut off when the next screen opens.
enum class SlamOnLeaving { RingsOut, Cut };

/// The main layer of a scene. It takes touches, polls the back key, owns the top bar and knows the ways out.
/// A screen builds itself in its constructor; see README.md beside this file.
class Screen : public Layer {
public:
    /// False before the first frame, while the screen has cleared `m_bReady`, and once it has begun to leave.
    bool isReady() const { return m_bReady && !m_leaving; }
    bool isLeaving() const { return m_leaving; }

    /// Only on a screen that has one.
    TopMenuLayer& topBar() const { return *m_topBar; }
    /// Refreshes the top bar's numbers, if there is a top bar.
    void reset_gold();

    /// Plays an effect, such as a spoken line, that is cut off when the screen is left. Only the last one is kept.
    void playKeptEffect(std::string_view name) { m_keptSound = audio().playEffect(name); }
    void stopKeptEffect() const { audio().stopEffect(m_keptSound); }

    // The ways out. Each closes the banner and stops the kept effect. From the first call on, the scene ignores
    // buttons, touches, the back key and any further way out.

    /// Straight to another screen, without saving.
    void leaveTo(Route route);
    /// At once to the transit, which saves, swaps the sheets and opens the target.
    void leaveByTransit(SceneCode target);
    /// The same behind the closing door.
    void leaveByDoor(SceneCode target, TopBarOnLeaving topBar = TopBarOnLeaving::Hide,
                     SlamOnLeaving slam = SlamOnLeaving::RingsOut);
    /// Only hides the top bar (unless told to keep it) and closes the door; `then`, half a second later, opens the
    /// next screen.
    void close_Door(std::function<void()> then, TopBarOnLeaving topBar = TopBarOnLeaving::Hide,
                    SlamOnLeaving slam = SlamOnLeaving::RingsOut);

    /// Puts the screen into its scene, with the top bar and the other siblings.
    static void enter(Scene& scene, std::unique_ptr<Screen> screen);

protected:
    /// Without a top bar. With BACK_MODE_HOST the back key stays the host's.
    explicit Screen(BackKeyMode backKey = BACK_MODE_GAME);
    /// With the top bar in this layout.
    explicit Screen(SceneCode topBarLayout);

    /// Builds a layer that lies over the screen and the top bar, such as a shared popup. Later ones lie on top.
    template <std::derived_from<Node> T, typename... Args>
    T& addSibling(Args&&... args) {
        auto sibling = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *sibling;
        placeBeside(std::move(sibling));
        return added;
    }

    /// Starts behind the shut door and slides it open; `logoInset` as for `Door`.
    void openDoor(float logoInset = 0);
    void setBackKeyMode(BackKeyMode mode);

    /// Runs once, before the screen's own selectors.
    virtual void firstFrame() {}
    /// The back key, whether the screen is ready or not. By default it is the back button.
    virtual void BackPressed();
    /// While false the back key is not asked about: a press waits with the host until it is.
    virtual bool listensToBackKey() const { return true; }
    /// The top bar's back button; called only when the screen is ready.
    virtual void start_BackBt() {}
    /// Either "+" of the top bar, likewise. By default it leaves for the jewel store.
    virtual void plus_Bts();

    bool m_bReady = false; ///< set on the first frame

private:
    void placeBeside(std::unique_ptr<Node> sibling);
    void load_Top_Bt();
    void poll();
    /// False when it is leaving already.
    bool beginLeaving();
    void departFor(Route route);

    std::vector<std::unique_ptr<Node>> m_waitingSiblings; ///< until there is a scene
    TopMenuLayer* m_topBar = nullptr;
    BackKeyMode m_backKeyMode = BACK_MODE_GAME;
    SoundId m_keptSound = 0;
    bool m_leaving = false;
};

/// What a row of the route table calls. `T` is a `Screen`, or any other layer that can fill a scene by itself.
template <std::derived_from<Layer> T>
void buildScene(Scene& scene) {
    if constexpr (std::derived_from<T, Screen>) {
        Screen::enter(scene, std::make_unique<T>());
    } else {
        scene.add<T>(1);
    }
}

/// Most menus hide the banner advert as they open; the tutorial has none to hide.
void closeBannerUnlessTutorial();

} // namespace mv
