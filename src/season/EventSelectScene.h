#pragma once

#include "season/BoardScreen.h"
#include "season/BribePanel.h"
#include "season/EventTeam.h"
#include "season/SkillWindow.h"

namespace mv::season {

/// Before an event for heroes, mercenaries or a lone fighter: it stands in for both the line-up and the versus screen.
class EventSelectScene : public BoardScreen {
public:
    EventSelectScene();

    void touchesBegan(Touches touches) override;

private:
    explicit EventSelectScene(RosterMode mode);

    bool isCovered() const override;
    bool silencesStart() const override;
    void infoVisible(Character character) override;
    void Start_Offer();
    void game_start() override;
    void start_BackBt() override;
    void BackPressed() override;

    RosterMode m_mode;
    EventOffer m_offer;
    Button& m_offerButton;
    SkillWindow& m_skills;
    BribePanel& m_bribe;
};

} // namespace mv::season
