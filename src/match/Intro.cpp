#include "match/Intro.h"

#include <algorithm>

#include "match/MatchRules.h"
#include "match/Squads.h"
#include "rig/World.h"

namespace mv::match {

namespace {

/// Until then the camera sinks and the actors hold still.
constexpr int kCurtainTick = 300;
constexpr float kSinkPerTick = 2; ///< units
constexpr float kIntroZoom = 1.5f;
constexpr float kEaseOffPerTick = 0.01f;

/// It draws back during the scene's last second.
constexpr int kDrawBackTicks = 60;
constexpr float kDrawBackPerTick = 0.012f;

constexpr int kPropDurability = 100;

IntroRole roleFor(const myHero& player) {
    if (player.m_iPosition == POSITION_CATCHER) return ROLE_CATCHER;
    return player.m_iPosition == POSITION_PITCHER ? ROLE_PITCHER : ROLE_BATTER;
}

/// The first player who can act the part, or null. Players act only when the left squad is side A of the pairing.
myHero* findActor(const Brawl& brawl, const CastMember& member) {
    for (myHero* player : member.side == SIDE_LEFT ? brawl.m_pRoster1 : brawl.m_pRoster2) {
        if (player->isTeamType() && player->m_iRosterSide == member.side && roleFor(*player) == member.role) {
            return player;
        }
    }
    return nullptr;
}

/// Every scene that the squads can cast is as likely as any other.
const IntroScript& drawScript(const Brawl& brawl) {
    if (!rulesOf(brawl.m_iKind).hasCast()) return judgesScript();

    const auto isFeasible = [&](const IntroScript& script) {
        return std::ranges::all_of(script.cast, [&](const CastMember& member) { return findActor(brawl, member); });
    };
    const std::span<const IntroScript> scripts = castScripts();
    if (std::ranges::none_of(scripts, isFeasible)) return judgesScript();
    for (;;) {
        if (const IntroScript& script = scripts[random(static_cast<int>(scripts.size()))]; isFeasible(script)) {
            return script;
        }
    }
}

/// Where each stands in a game of baseball; catcher and umpire are below the picture.
Point postOf(IntroRole role, const Field& field) {
    const Point plate{field.middleX(), field.m_fBottomY};
    const float baseLine = field.m_fTopY / 2;
    switch (role) {
        case ROLE_BATTER: return plate + worldUnits(-75, 0);
        case ROLE_CATCHER: return plate + worldUnits(-10, -80);
        case ROLE_UMPIRE: return plate + worldUnits(-80, -150);
        case ROLE_LEFT_JUDGE: return Point{field.m_fLeftX, baseLine} + worldUnits(100, 0);
        case ROLE_RIGHT_JUDGE: return Point{field.m_fRightX, baseLine} + worldUnits(-100, 0);
        default: return Point{field.middleX(), baseLine} + worldUnits(0, 30);
    }
}

} // namespace

Intro::Intro(Brawl& brawl, Camera& camera) : m_brawl(brawl), m_camera(camera) {
    for (const auto& fighter : m_brawl.m_pFighters) fighter->m_iEventRole = ROLE_NONE;
    save_FstPlayer();
}

void Intro::castScene() {
    m_script = &drawScript(m_brawl);
    for (const CastMember& member : m_script->cast) initPlayer(member);
    aimCamera(1);
}

void Intro::save_FstPlayer() {
    for (int index = 0; const auto& fighter : m_brawl.m_pFighters) {
        const bool atLeftEdge = index++ % 2 == 0;
        if (isHeadJudge(*fighter)) enterStage(*fighter, ROLE_UMPIRE);
        if (!isSideJudge(*fighter)) continue;
        fighter->m_fFacing = atLeftEdge ? 1 : -1;
        enterStage(*fighter, atLeftEdge ? ROLE_LEFT_JUDGE : ROLE_RIGHT_JUDGE);
    }
}

void Intro::initPlayer(const CastMember& member) {
    myHero& actor = *findActor(m_brawl, member);
    if (member.prop != OBJ_NONE) actor.getObject(member.prop, kNothing, kPropDurability);
    bookAppearance(actor, kAppearanceXp * game().xp2x, kAppearanceStrain);
    enterStage(actor, member.role);
}

void Intro::enterStage(myHero& actor, IntroRole role) const {
    actor.m_iEventRole = role;
    actor.m_iPresence = PRESENCE_ON_FIELD;
    actor.m_iState = ACT_WAIT;
    standAt(m_brawl.field, actor, postOf(role, m_brawl.field));
    actor.m_pBatchNode->show();
    actor.Play_Animation();
}

bool Intro::play(int tick) {
    if (tick > kCurtainTick) Event_Move();
    aimCamera(tick);

    for (const Direction& direction : m_script->directions) {
        if (direction.tick == tick) follow(direction);
    }
    if (tick == m_script->firstTick) beginScene();
    if (tick == m_script->lastTick) endScene();
    return tick <= m_script->lastTick;
}

void Intro::Event_Move() {
    for (const auto& actor : m_brawl.m_pFighters) {
        if (!isOnField(*actor)) continue;
        standAt(m_brawl.field, *actor, actor->m_pRoot->position() + actor->m_ptMoveDelta);
        actor->Play_Animation();
    }
}

void Intro::aimCamera(int tick) {
    const auto sunk = static_cast<float>(std::min(tick, kCurtainTick - 1) - 1);
    const auto drawnBack = static_cast<float>(std::max(tick - (m_script->lastTick - kDrawBackTicks), 0));
    const float zoom = std::max(kIntroZoom - kEaseOffPerTick * sunk, 1.0f) - kDrawBackPerTick * drawnBack;
    m_camera.lookAt(worldUnits(kStadiumSize.width / 2, kStadiumSize.height - kSinkPerTick * sunk),
                    std::max(zoom, m_camera.fullZoom()));
}

void Intro::beginScene() {
    for (const auto& actor : m_brawl.m_pFighters) {
        actor->m_ptMoveDelta = {};
        if (!isOnField(*actor)) continue;
        actor->m_iEventGroup = m_script->group;
        actor->reset_Animation();
        if (m_script->firstTick > kCurtainTick) continue;

        // The camera finds them in their first pose.
        actor->m_iFrame = 1;
        actor->Play_Animation();
        actor->m_iFrame = 1;
    }
}

void Intro::follow(const Direction& direction) {
    for (const auto& actor : m_brawl.m_pFighters) {
        if (direction.role != ROLE_NONE && actor->m_iEventRole != direction.role) continue;
        if (direction.move) actor->m_ptMoveDelta = *direction.move * kWorldUnit;
        if (direction.face != 0) actor->m_fFacing = direction.face;
        if (direction.place) {
            standAt(m_brawl.field, *actor, Point{m_brawl.field.middleX(), 0} + *direction.place * kWorldUnit);
        }
    }
}

void Intro::endScene() {
    for (const auto& actor : m_brawl.m_pFighters) {
        // The bat he threw down in the scene is back in his hands for the brawl, except after the one where he
        // spins round and lets go of it.
        if (actor->m_iEventRole == ROLE_BATTER) {
            if (m_script->group == EVENT_JUD_BAT_CAT) {
                actor->MissObj();
            } else {
                actor->getObject(OBJ_BAT, kNothing, kPropDurability);
            }
        }
        actor->m_ptMoveDelta = {};
        actor->reset_Animation();
        actor->m_iEventGroup = EVENT_NONE;
    }
}

} // namespace mv::match
