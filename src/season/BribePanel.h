#pragma once

#include <array>
#include <functional>

#include "puppet/aniHero.h"
#include "state/Text.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::season {

/// My hero has a word with the umpires under the stands: jewels for three games of peace.
class BribePanel : public Popup {
public:
    /// It hides the screen's top bar while it is open. `refusalTitle` heads the warning about too few jewels.
    BribePanel(Screen& screen, Text refusalTitle);

    std::function<void()> onPressed; ///< the judge's button, whatever comes of it
    std::function<void()> onClosed;
    std::function<void()> onSceneOver; ///< after `onClosed`, when the bribe was watched to its end

    /// No bribe is running, so the screens may offer one.
    static bool isOnOffer();
    bool wasBought() const { return m_bBribeBought; }
    /// The jewels were too few. From then on the panel only says so.
    bool wasRefused() const { return m_refused; }

    void Start_Offer();
    void Close_Judge();

private:
    void fillBox();
    void castActors();
    void Start_Judge();
    void Char_Ctrl();

    Screen& m_screen;
    Text m_refusalTitle;
    std::array<Node*, 3> m_marks{}; ///< where the actors stand
    std::array<aniHero, 3> m_actors;
    Node& m_box;
    bool m_bBribeBought = false;
    bool m_refused = false;
};

} // namespace mv::season
