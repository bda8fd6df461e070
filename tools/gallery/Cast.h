#pragma once

#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "fighter/myHero.h"
#include "puppet/aniHero.h"
#include "state/Characters.h"
#include "state/GameData.h"

// Everybody who can appear as a figure, and a quick way to build them; the tests use it too.

namespace mv::gallery {

struct Character {
    int type = TYPE_TEAM_1;
    int id = CHAR_ROSTER_01;
    int grade = 1;
    int side = 1;
    int team = isTeamType(type) ? type - TYPE_TEAM_1 + 1 : 1;
};

inline std::vector<Character> everyLook() {
    std::vector<Character> cast;
    for (int type = TYPE_TEAM_1; type <= TYPE_ROBOT; ++type) {
        for (int id = CHAR_ROSTER_00; id <= CHAR_TEAM_HERO; ++id) {
            if (isMercenary(id) ? characterType(id, 0) == type : isTeamType(type)) cast.push_back({type, id});
        }
        if (checkType(1, type) == CharStrt_{}) continue;
        cast.push_back({type, 1});
        const CharStrt_ second = checkType(2, type);
        if (second != CharStrt_{} && second != checkType(1, type)) cast.push_back({type, 2});
    }
    return cast;
}

/// Sets the scales that figures are built with, as a window of that resolution factor would.
inline void setResolution(float factor) {
    frames().unloadAll();
    game().resolutionFactor = factor;
    game().uiScale = factor > 2 ? factor / 2 : 1;
}

inline std::unique_ptr<myHero> makeFighter(Node& layer, const Character& who = {}) {
    auto fighter = std::make_unique<myHero>();
    fighter->m_iSide = who.side;
    fighter->m_iRosterSide = who.side;
    fighter->set_HeroInit(layer, who.type, who.id, who.grade, teamType(who.team));
    fighter->m_fFacing = 1;
    fighter->m_iMoveMode = MOVE_WALK;
    fighter->m_fHp = 1;
    fighter->m_fMaxHp = 1;
    return fighter;
}

inline std::unique_ptr<aniHero> makePuppet(Node& layer, const Character& who = {}) {
    auto puppet = std::make_unique<aniHero>();
    puppet->m_iSide = who.side;
    puppet->set_HeroInit(layer, who.id, who.grade, who.type - TYPE_TEAM_1 + 1, 1, who.team);
    return puppet;
}

enum class Rig { Fighter, Puppet };
inline constexpr Rig kBothRigs[] = {Rig::Fighter, Rig::Puppet};

inline const char* nameOf(Rig rig) {
    return rig == Rig::Fighter ? "fighter" : "puppet";
}

/// A figure on a layer of its own, playing nothing, without gauge or name.
struct Stage {
    explicit Stage(Rig rig, const Character& who = {}) {
        if (rig == Rig::Fighter) {
            auto fighter = makeFighter(layer, who);
            fighter->m_pCamTarget->hide();
            figure = std::move(fighter);
        } else {
            figure = makePuppet(layer, who);
        }
        figure->m_iState = 0;
        figure->m_pShadow->setOpacity(85);
    }

    Node layer;
    std::unique_ptr<rig::Figure> figure;
};

} // namespace mv::gallery
