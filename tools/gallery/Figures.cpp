// Figures at rest.

#include "gallery/Wall.h"

namespace mv::gallery {
namespace {

// One animation step puts the figure in its pose before the picture is taken, so the stage's state
// has to be set before the call.
Snapshot standing(const Wall& wall, Stage& stage) {
    stage.figure->Play_Animation();
    return wall.snap(stage);
}

Snapshot standing(const Wall& wall, Rig rig, const Character& who) {
    Stage stage(rig, who);
    return standing(wall, stage);
}

/// One of each kind of headgear: batter, catcher and hero of every team, and all who play for none.
bool isSample(const Character& who) {
    return !isTeamType(who.type) || who.id == CHAR_ROSTER_01 || who.id == CHAR_ROSTER_10 || who.id == CHAR_TEAM_HERO;
}

void showLooks(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-looks", nameOf(rig)));
    for (const Character& who : everyLook()) {
        // The filter is asked before the argument is built, so a look that was not wanted costs no
        // stage.
        if (wall.wants(labelOf(who))) wall.add(labelOf(who), {standing(wall, rig, who)});
    }
    wall.hang();
}

void showGrades(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-grades", nameOf(rig)));
    for (Character who : everyLook()) {
        const std::string label = labelOf(who) + " grades 1-10, then side 2";
        if (!isCharacter(who.id) || !isSample(who) || !wall.wants(label)) continue;

        std::vector<Snapshot> strip;
        // The loop counts in the copy's own grade and leaves it at kMaxLevel + 1, so the two side
        // 2 pictures below spell out their characters instead of reusing it.
        for (who.grade = 1; who.grade <= kMaxLevel; ++who.grade) strip.push_back(standing(wall, rig, who));
        strip.push_back(standing(wall, rig, {who.type, who.id, 1, 2}));
        strip.push_back(standing(wall, rig, {who.type, who.id, kMaxLevel, 2}));
        wall.add(label, strip);
    }
    wall.hang();
}

void showObjects(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-objects", nameOf(rig)));
    for (const Character& who : {Character{}, Character{TYPE_MERCENARY_3, CHAR_MERCENARY_3}}) {
        for (int kind = OBJ_BALL; kind <= OBJ_BARBELL; ++kind) {
            const std::string label = fmt::format("type{} object{}", who.type, kind);
            if (!wall.wants(label)) continue;

            // A puppet of a team would drop the object at once under most other codes.
            Stage stage(rig, who);
            stage.figure->m_iState = ANI_EVENT_TROPHY;
            const FrameRef before = stage.figure->m_pWeapon->frame();
            stage.figure->getObject(kind);
            // An unchanged weapon frame means that the object gave this figure nothing to show.
            // The steel bat is exempt and gets its picture even then.
            if (stage.figure->m_pWeapon->frame() == before && kind != OBJ_STEEL_BAT) continue;
            stage.figure->m_iState = 0;
            wall.add(label, {standing(wall, stage)});
        }
    }
    wall.hang();
}

void showResolutions(Gallery& gallery, Rig rig) {
    Wall wall(gallery, fmt::format("{}-resolutions", nameOf(rig)));
    for (Character who : everyLook()) {
        const std::string label = labelOf(who) + " at factors 1, 2, 3";
        // For the teams this leaves the catcher and the hero, since the batter is taken out of the
        // sample.
        if (!isSample(who) || who.id == CHAR_ROSTER_01 || !wall.wants(label)) continue;

        who.grade = 9;
        std::vector<Snapshot> strip;
        for (const float factor : {1, 2, 3}) {
            // Has to come before the stage, because figures take their scales while they are
            // built. It also unloads all frames, but the earlier snapshots in the strip hold on to
            // their own textures.
            setResolution(factor);
            Stage stage(rig, who);
            // The middle picture faces the other way, so the strip covers mirroring as well.
            stage.figure->m_fFacing = factor == 2 ? -1 : 1;
            strip.push_back(standing(wall, stage));
        }
        wall.add(label, strip);
    }
    wall.hang();
}

} // namespace

void showFigures(Gallery& gallery) {
    for (const Rig rig : kBothRigs) {
        // Set anew for each rig, because showResolutions leaves factor 3 behind and the puppet's
        // other walls would be built with it.
        useGalleryResolution(gallery);
        showLooks(gallery, rig);
        showGrades(gallery, rig);
        showObjects(gallery, rig);
        showResolutions(gallery, rig);
    }
}

} // namespace mv::gallery
