// Film strips: real figures, given a state and stepped as the game would step them.

#include <algorithm>
#include <functional>

#include "gallery/Wall.h"

namespace mv::gallery {
namespace {

struct Routine {
    int code;
    const char* name;
};

// The values for m_iAttack and the names for the labels. showAttacks films every row; showChains
// only looks up which rows occur in a character's chain, so a blow without a row here is not
// filmed there either.
constexpr Routine kAttacks[] = {
    {ATK_LEFT_JAP, "LeftJap"},
    {ATK_LEFT_STRGT, "LeftStrgt"},
    {ATK_LEFT_UPPER, "LeftUpper"},
    {ATK_LEFT_HOOK, "LeftHook"},
    {ATK_LEFT_DANG, "LeftDang"},
    {ATK_LEFT_HKICK, "LeftHkick"},
    {ATK_LEFT_JJIK, "LeftJjik"},
    {ATK_LEFT_TACKLE, "LeftTackle"},
    {ATK_LEFT_ORYUKEN, "LeftOryuken"},
    {ATK_LEFT_FLY_KICK, "LeftFlyKick"},
    {ATK_LEFT_KNUCKLE, "LeftKnuckle"},
    {ATK_LEFT_FKICK, "LeftFkick"},
    {ATK_LEFT_SLAP, "LeftSlap"},
    {ATK_LEFT_SLIDE, "LeftSlide"},
    {ATK_LEFT_PARKICK, "LeftParkick"},
    {ATK_RIGHT_STRGT, "RightStrgt"},
    {ATK_RIGHT_UPPER, "RightUpper"},
    {ATK_RIGHT_HOOK, "RightHook"},
    {ATK_RIGHT_DANG, "RightDang"},
    {ATK_RIGHT_LKICK, "RightLkick"},
    {ATK_RIGHT_MKICK, "RightMkick"},
    {ATK_RIGHT_LUPPER, "RightLUpper"},
    {ATK_RIGHT_SUMKICK, "RightSumkick"},
    {ATK_RIGHT_THROW, "RightThrow"},
    {ATK_RIGHT_SWING, "RightSwing"},
    {ATK_RIGHT_SLAP, "RightSlap"},
    {ATK_RIGHT_SINJANG, "RightSinjang"},
    {ATK_RIGHT_BAT_SPIN, "RightBatSpin"},
    {ATK_RIGHT_CATCH_PUNCH, "RightCatchPunch"},
    {ATK_JJIK, "Jjik"},
    {ATK_DROP_KICK, "DropKick"},
    {ATK_HEADING, "Heading"},
    {ATK_SPIN_PUNCH, "SpinPunch"},
    {ATK_CLAP, "Clap"},
    {ATK_THROW, "Throw"},
    {ATK_BAT_SPIN, "BatSpin"},
    {ATK_CRAZY_PUNCH, "CrazyPunch"},
    {ATK_EARTHQUAKE, "Earthquake"},
    {ATK_POWER_SWING, "PowerSwing"},
    {ATK_SPIN_DASH, "SpinDash"},
    {ATK_DIVING, "Diving"},
    {ATK_BUNG_BUNG_PUNCH, "BungBungPunch"},
    {ATK_HEADING_DASH, "HeadingDash"},
    {ATK_POWER_UP, "PowerUp"},
    {ATK_CATCH_HEAD, "CatchHead"},
    {ATK_CATCH_JJIK, "CatchJjik"},
    {ATK_LEFT_THROW, "LeftThrow"},
    {ATK_RIGHT_JJIK, "RightJjik"},
    {ATK_DRINK, "drink"},
    {ATK_GUN, "Gun"},
    {ATK_HURRAY_DANCE, "hurray_dance"},
    {ATK_BIG_BAT, "BigBat"},
    {ATK_BUFF, "buff"},
    {ATK_THROW_HOTTY_BALL, "RightThrow, hotty ball"},
    {ATK_THROW_LIGHTNING_BALL, "RightThrow, lightning ball"},
    {ATK_THROW_ROSIN, "RightThrow, rosin"},
};

// Attacks that showAttacks films a second time as dash attacks. It checks them while walking
// kAttacks, so a code listed only here would have no effect.
constexpr int kDashAttacks[] = {
    ATK_LEFT_SLIDE,      ATK_RIGHT_LUPPER, ATK_RIGHT_SLAP,  ATK_HEADING_DASH, ATK_LEFT_TACKLE, ATK_DROP_KICK, ATK_CLAP,
    ATK_BUNG_BUNG_PUNCH, ATK_LEFT_FKICK,   ATK_RIGHT_STRGT, ATK_DIVING,       ATK_RIGHT_SWING, ATK_HEADING};

// Played through m_iState on both rigs, unlike the puppet codes below, which showStates plays on
// the puppet alone.
constexpr Routine kStates[] = {
    {ACT_HITTED, "Hitted_type1"},
    {STATUS_LIGHTNING, "Hitted_Lightning"},
    {ACT_DOWN, "down"},
    {ACT_FLY, "Fly"},
    {ACT_GUARD, "guard_type1"},
    {ACT_ESCAPE, "EscapeBack"},
    {ACT_FAIL_1, "Fail_type1"},
    {ACT_FAIL_2, "Fail_type2"},
    {ACT_FAIL_3, "Fail_type3"},
    {ACT_RESULT_HIT, "Result_Hit"},
    {ACT_RESULT_ATT, "Result_Att"},
    {ACT_CHEER, "cheerBoy"},
    {ACT_DEAD, "DeadStatus"},
};

constexpr Routine kPuppetCodes[] = {
    {ACT_JUMP, "Jump"},
    {ANI_CARRY_RUN, "carrying run"},
    {ANI_BREATH_CARRY, "Breath_type1"},
    {ANI_DEMO_COMBO, "demo combo"},
    {ANI_EVENT_TROPHY, "Event_Type_Trophy"},
    {ANI_EVENT_MAKET, "Event_Type_Maket"},
    {ANI_EVENT_BARBEL, "Event_Type_Barbel"},
    {ANI_LEFT_JAP_MINI, "LeftJapMini"},
    {ANI_LEFT_STRGT_MINI, "LeftStrgtMini"},
    {ANI_RIGHT_THROW_MINI, "RightThrowMini"},
    {ANI_ESCAPE_BACK_1, "EscapeBack1"},
    {ANI_ESCAPE_BACK_STOP, "EscapeBackStop"},
};

constexpr size_t kPicturesInStrip = 10;
// Ends the film of a routine that never reports its end; films with a step count of their own
// ignore it.
constexpr int kLongestFilm = 340;

using Direction = std::function<void(rig::Figure&)>;

// A routine ends either by raising m_iFinished or by letting its frame counter fall back to the
// start, as a loop does. The counter may also be that low after the very first step, so film asks
// only from step 2 on.
bool isOver(const rig::Figure& figure) {
    return figure.m_iFinished != 0 || figure.m_iFrame <= 1;
}

/// Films a routine to its end, or for `steps` steps. Of the steps that change the picture, a few are chosen evenly
/// and named in the label.
void film(Wall& wall, const std::string& name, Rig rig, const Character& who, const Direction& direct, int steps = 0) {
    if (!wall.wants(name)) return;
    Stage stage(rig, who);
    rig::Figure& figure = *stage.figure;
    direct(figure);

    std::vector<std::pair<int, Snapshot>> changes;
    for (int step = 1; step <= (steps > 0 ? steps : kLongestFilm); ++step) {
        figure.Play_Animation();
        // The shadow is moved by hand to follow the lean, before the snapshot, so that the picture
        // and the comparison below include it.
        figure.m_pShadow->setX(figure.m_fLean);
        Snapshot snapshot = wall.snap(stage);
        // Compared with the last kept picture only: a held pose is kept once, under its first
        // step, while a pose that comes back later is kept again.
        if (changes.empty() || snapshot != changes.back().second) changes.emplace_back(step, std::move(snapshot));
        if (steps == 0 && step > 1 && isOver(figure)) break;
    }

    std::string label = name + ": steps";
    std::vector<Snapshot> strip;
    const size_t count = std::min(changes.size(), kPicturesInStrip);
    for (size_t i = 0; i < count; ++i) {
        // Spreads the choice from the first change to the last. With 12 changes and 10 pictures
        // the indices are 0, 1, 2, 3, 4, 6, 7, 8, 9 and 11. A single change takes index 0
        // directly, as count - 1 would divide by zero.
        const auto& [step, snapshot] = changes[count > 1 ? i * (changes.size() - 1) / (count - 1) : 0];
        label += fmt::format(" {}", step);
        strip.push_back(snapshot);
    }
    wall.add(label, strip);
}

// The state is captured by value because the returned function outlives this call. The figure gets
// a movement of (1, 0) and a velocity of (-1, 0), so routines that read either find something
// other than zero.
Direction playing(int state) {
    return [=](rig::Figure& figure) {
        figure.m_iState = state;
        figure.m_ptMoveDelta = {1, 0};
        figure.m_ptVelocity = {-1, 0};
    };
}

void showAttacks(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-attacks", nameOf(rig)));
    for (const auto& [code, name] : kAttacks) {
        // Capturing by reference is fine here, as film runs the direction before it returns and
        // keeps no copy.
        film(wall, fmt::format("ani_{}", name), rig, {}, [&](rig::Figure& figure) {
            figure.m_iState = ACT_ATTACK;
            figure.m_iAttack = code;
            if (code == ATK_RIGHT_SWING) figure.getObject(OBJ_BAT);
        });
        if (std::ranges::count(kDashAttacks, code) == 0) continue;
        film(wall, fmt::format("ani_{}, dashing", name), rig, {}, [&](rig::Figure& figure) {
            figure.m_iState = ACT_DASH_ATTACK;
            figure.m_iDashAttack = code;
        });
    }
    wall.hang();
}

/// Fans, umpires and hired characters have pictures of their own, so the blows of their chains are filmed on them.
void showChains(Gallery& gallery) {
    Wall wall(gallery, "fighter-chains");
    for (const Character& who : everyLook()) {
        if (isTeamType(who.type)) continue;
        // Taken by value, since the stage is a temporary that is gone after this statement. The
        // chain is read from a built figure because set_HeroInit works from type, id and grade.
        const auto chain = Stage(Rig::Fighter, who).figure->m_iComboChain;
        // Walking the table rather than the chain films a blow once even if the chain repeats it.
        for (const auto& [code, name] : kAttacks) {
            if (std::ranges::count(chain, code) == 0) continue;
            film(wall, fmt::format("{} {}", labelOf(who), name), Rig::Fighter, who, [&](rig::Figure& figure) {
                figure.m_iState = ACT_ATTACK;
                figure.m_iAttack = code;
            });
        }
    }
    wall.hang();
}

void showStates(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-states", nameOf(rig)));
    for (const auto& [state, name] : kStates) film(wall, fmt::format("ani_{}", name), rig, {}, playing(state));
    // The states above are played by the default team character; the cheerleader gets a film of
    // her own for the same state.
    film(wall, "ani_cheer", rig, {TYPE_CHEERLEADER, 1}, playing(ACT_CHEER));
    for (const int variant : {0, 1, 2}) {
        film(wall, fmt::format("ani_Event_Type_10_{}", variant + 1), rig, {}, [&](rig::Figure& figure) {
            figure.m_iState = ACT_IDLE_EVENT;
            figure.m_bIdleChosen = true;
            figure.m_iIdleVariant = variant;
        });
    }

    if (rig == Rig::Puppet) {
        for (const auto& [code, name] : kPuppetCodes) film(wall, fmt::format("ani_{}", name), rig, {}, playing(code));
        film(wall, "ani_job", rig, {TYPE_MERCENARY_3, CHAR_MERCENARY_3}, playing(ANI_JOB));
    } else {
        // ACT_ESCAPE was already filmed above with the velocity (-1, 0). These two films keep the
        // state and turn the velocity to (1, 0) and (0, 1).
        for (const auto& [name, velocity] : {std::pair{"ani_Dash", Point{1, 0}}, {"ani_EscapeUD", {0, 1}}}) {
            film(wall, name, rig, {}, [&](rig::Figure& figure) {
                figure.m_iState = ACT_ESCAPE;
                figure.m_ptVelocity = velocity;
            });
        }
    }
    wall.hang();
}

void filmGaits(Wall& wall, const std::string& label, Rig rig, const Character& who, int object = OBJ_NONE) {
    for (const auto& [name, state, mode] :
         {std::tuple{"breath", ACT_WAIT, MOVE_WALK}, {"walk", ACT_WANDER, MOVE_WALK}, {"run", ACT_WANDER, MOVE_RUN}}) {
        // Each gait gets a fresh stage from film, so nothing carries over from the one before. The
        // object comes last, once state and move mode are set.
        film(wall, label + " " + name, rig, who, [&](rig::Figure& figure) {
            playing(state)(figure);
            figure.m_iMoveMode = mode;
            if (object != OBJ_NONE) figure.getObject(object);
        });
    }
}

void showGaits(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-gaits", nameOf(rig)));
    // The weight and height pairs filmed so far. The first ordinary player with a pair stands for
    // all the others who share it, which keeps the wall from repeating the same gaits for every
    // team and roster number.
    std::vector<std::pair<int, int>> builds;
    for (const Character& who : everyLook()) {
        if (!isTeamType(who.type) || who.id == CHAR_TEAM_HERO) {
            filmGaits(wall, labelOf(who), rig, who);
            continue;
        }
        // Ordinary players move by their build.
        const std::pair build{WeightType(who.id, who.type), HeightType(who.id, who.type)};
        if (std::ranges::count(builds, build) > 0) continue;
        builds.push_back(build);
        filmGaits(wall, fmt::format("weight{} height{}", build.first, build.second), rig, who);
    }
    if (rig == Rig::Fighter) filmGaits(wall, "carrying", rig, {}, OBJ_TIRE);
    wall.hang();
}

void takeProp(rig::Figure& figure, int kind) {
    figure.m_iState = ANI_EVENT_TROPHY; // under which a puppet keeps what it takes
    figure.getObject(kind);
}

void showScenes(Gallery& gallery, Rig rig) {
    // One row for each role, in the order of the role codes and looked up with role - 1. The codes
    // must therefore start at 1, and a role added to the loop below needs its row here.
    constexpr Character kCast[] = {{},
                                   {TYPE_TEAM_2, CHAR_ROSTER_09},
                                   {TYPE_TEAM_2, CHAR_ROSTER_10},
                                   {TYPE_JUDGE, 1},
                                   {TYPE_JUDGE, 2},
                                   {TYPE_JUDGE, 2}};
    Wall wall(gallery, fmt::format("{}-scenes", nameOf(rig)));
    // The fighter is taken through the groups up to EVENT_JUD_CAT_PIT, the puppet up to
    // EVENT_JUDGE.
    for (int group = EVENT_DEFENCE; group <= (rig == Rig::Fighter ? EVENT_JUD_CAT_PIT : EVENT_JUDGE); ++group) {
        for (int role = ROLE_BATTER; role <= ROLE_LEFT_JUDGE; ++role) {
            film(wall, fmt::format("group{} role{}", group, role), rig, kCast[role - 1], [&](rig::Figure& figure) {
                const bool isPitch = group == EVENT_DEFENCE || group == EVENT_OFFENCE;
                const bool isBribe = group == EVENT_OFFER || group == EVENT_JUDGE;
                // The props go out before group and role are set. The batter has his bat in all
                // but the two bribe groups, the pitcher his ball only in the two pitch groups.
                if (role == ROLE_BATTER && !isBribe) takeProp(figure, OBJ_BAT);
                if (role == ROLE_PITCHER && isPitch) takeProp(figure, OBJ_BALL);
                figure.m_iEventGroup = group;
                figure.m_iEventRole = role;
            });
        }
    }
    wall.hang();
}

void showOverlays(Gallery& gallery) {
    // The pointer to member lets one loop set a different field for each status. The step count
    // makes film run exactly that long, whatever isOver would say about the figure meanwhile.
    struct Status {
        const char* name;
        int myHero::*field;
        int value;
        int steps;
    };
    constexpr Status kStatuses[] = {
        {"Power", &myHero::m_iBuff, STATUS_POWER, 28}, {"Health", &myHero::m_iBuff, STATUS_HEALTH, 50},
        {"Speed", &myHero::m_iBuff, STATUS_SPEED, 52}, {"Aggro", &myHero::m_iAggroTime, 1, 25},
        {"Rosin", &myHero::m_iRosinTime, 1, 31},       {"Hurray", &myHero::m_iHurrayTime, 1, 20},
        {"Chaos", &myHero::m_iChaosView, 1, 19},       {"Stop", &myHero::m_iStopView, 1, 109},
    };

    Wall wall(gallery, "fighter-overlays");
    for (const Status& status : kStatuses) {
        // The cast holds only because these films ask for Rig::Fighter, for which Stage builds a
        // myHero; a puppet must never get here.
        const auto afflict = [&](rig::Figure& figure) { static_cast<myHero&>(figure).*status.field = status.value; };
        film(wall, fmt::format("ani_Status_{}", status.name), Rig::Fighter, {}, afflict, status.steps);
    }
    for (const Character& who : {Character{}, Character{TYPE_MERCENARY_3, CHAR_MERCENARY_3, 1, 2}}) {
        const auto select = [](rig::Figure& figure) {
            auto& fighter = static_cast<myHero&>(figure);
            fighter.SelectCharacter(true);
            // Seven tenths of the gauge, as makeFighter sets the maximum to 1.
            fighter.m_fHp = 0.7f;
            // Stage hides this node on every fighter, so it has to be shown again for the
            // selection to appear.
            fighter.m_pCamTarget->show();
            fighter.m_pCamTarget->setY(fighter.m_pBody->height() / 2);
        };
        film(wall, labelOf(who) + " selected", Rig::Fighter, who, select, 1);
    }
    wall.hang();
}

} // namespace

void showFilmStrips(Gallery& gallery) {
    // Sets the scales before the first figure is built, since the gallery may have been left at
    // another factor, as showFigures does.
    useGalleryResolution(gallery);
    for (const Rig rig : kBothRigs) {
        showAttacks(gallery, rig);
        showStates(gallery, rig);
        showGaits(gallery, rig);
        showScenes(gallery, rig);
    }
    showChains(gallery);
    showOverlays(gallery);
}

} // namespace mv::gallery
