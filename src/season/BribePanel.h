#pragma once

#include <array>
#include <functional>

#include "puppet/aniHero.h"
#include "state/Text.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::season {

/// The sizes of what the bribe's box says, in units, by language.
struct BribeWords {
    float title;
    float koreanTitle;
    float text;
    float koreanText;
    float caption; ///< of its button, where it has one
    float koreanCaption;
};

/// What each screen sets on its bribe.
struct BribeLook {
    BribeWords offer{10, 10, 14, 13, 15, 15};
    BribeWords refusal{10, 10, 15, 13, 15, 15};
    float closeScale = 1.25f; ///< of the panel's close button
    float panelTitle = 20;    ///< the size of OFFER
    int backdrop = 150;       ///< the opacity of the black behind it
};

/// My hero has a word with the umpires under the stands: jewels for three games of peace.
class BribePanel : public Popup {
public:
    /// It hides the screen's top bar while it is open. `refusalTitle` heads the warning about too few jewels.
    BribePanel(Screen& screen, Text refusalTitle, const BribeLook& look = {});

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
    BribeLook m_look;
    std::array<Node*, 3> m_marks{}; ///< where the actors stand
    std::array<aniHero, 3> m_actors;
    Node& m_box;
    bool m_bBribeBought = false;
    bool m_refused = false;
};

} // namespace mv::season
