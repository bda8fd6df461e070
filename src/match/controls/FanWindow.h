#pragma once

#include <vector>

#include "match/Match.h"
#include "match/controls/Window.h"

namespace mv::match {

/// My ten fans, whom I pay to join in.
class FanWindow : public Window {
public:
    /// `admits` says whether a press on a fan counts just now.
    FanWindow(Match& match, std::function<bool()> admits, std::function<void()> onClose);

    void refresh() override;

private:
    struct Card {
        const myHero* fan;
        Button* button;
        Sprite* m_pFanMark; ///< null on a card that my team's level keeps locked
        Point home;
    };

    void addCard(int slot, bool open);
    void input_fans(const Card& card);

    Match& m_match;
    std::function<bool()> m_admits;
    std::vector<Card> m_cards;
};

} // namespace mv::match
