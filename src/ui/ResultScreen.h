#pragma once

#include <array>
#include <functional>
#include <optional>

#include "ui/Screen.h"
#include "ui/Widgets.h"

namespace mv {

/// What the results of a match and of a training share: backdrop, title, the stars that come out one by one, then the
/// three buttons, and the two popups that those open. The screen fills the stage below y = 72 units.
class ResultScreen : public Screen {
public:
    /// Where the rays turn, in units from the middle of the window, and where NEXT, STATUS and RANK stand on the floor,
    /// in units from the middle of the window's bottom edge; how far the title's middle lies under the plate's top, and
    /// where each star's glow lies from the star's middle.
    struct Layout {
        Point rays{0, 70};
        float titleUnderPlateTop = 18;
        Point starGlow{};
        float starScale = 1;                ///< of the empty and the full stars at rest
        std::optional<float> starPitch{};   ///< between their middles; else side by side
        bool buttonsFollowThirdStar = true; ///< else they wait for one more beat of the stars
        Point next{0, 23};
        Point status{-90, 23};
        Point rank{90, 23};
    };

protected:
    /// A popup from a layer that this one does not know.
    struct Overlay {
        std::function<void()> open;
        std::function<void()> close;
        std::function<bool()> isOpen;
    };

    /// Popups lie at this depth, over all of the stage.
    static constexpr int kOverlayZ = 200;

    ResultScreen();
    explicit ResultScreen(const Layout& layout);

    /// Brings in the title and starts the stars, up to three.
    void announce(const Words& title, int stars);
    /// The title, a size smaller, and the buttons, without stars or waiting.
    void announceAtOnce(const Words& title);
    /// Its origin is the middle of the window.
    Node& stage() const { return m_stage; }
    /// Of the full stars on the stage.
    static constexpr int kStarZ = 10;

    /// Builds what RANK and STATUS open. The screen names their classes, which lie in layers above this one.
    template <typename Standings, typename Players>
    void offerPopups() {
        auto& rank = add<Standings>(kOverlayZ);
        rank.lift();
        m_rank = {[&rank] { rank.show_rank(); }, [&rank] { rank.close_rank(); }, [&rank] { return rank.isOpen(); }};
        auto& stats = add<Players>(kOverlayZ);
        stats.lift();
        m_status = {[&stats] { stats.show_stats(); }, [&stats] { stats.close_stats(); },
                    [&stats] { return stats.isOpen(); }};
    }

    /// NEXT was pressed with no popup open.
    virtual void start_Next() = 0;

private:
    void addStars();
    void addButtons(const Layout& places);
    void start_Star();
    void start_Bt();
    void start_Status() { openOverlay(m_status); }
    void start_Rank() { openOverlay(m_rank); }
    void openOverlay(const Overlay& overlay);
    bool isOverlayOpen() const;
    void BackPressed() override;

    Node& m_stage;
    float m_titleUnderPlateTop;
    Point m_starGlow;
    float m_starScale;
    float m_starPitch;
    bool m_buttonsFollowThirdStar;
    std::array<Node*, 3> m_arrStar{};
    std::array<Button*, 3> m_buttons{}; ///< in the order in which they come up
    Overlay m_status;
    Overlay m_rank;
    int m_stars = 0;
    int m_iRevealIndex = 0; ///< the next star, then the next button
};

} // namespace mv
