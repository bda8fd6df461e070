/*
 * Shared ground for the team tests: a session with a new game and a bare scene holding both
 * popups. TeamTest opens the session, then the stage on it; hire then edits the running game's
 * records directly.
 */
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "team/InfoLayer.h"
#include "team/StatsLayer.h"
#include "ui/Backdrops.h"
#include "ui/Screen.h"

namespace mv::team {

inline constexpr int kMyTeam = 3;

/// A bare screen that embeds both popups.
struct Stage : Screen {
    Stage() : Screen(SCENE_VS) { addTiledBackground(*this); }

    InfoLayer& card = addSibling<InfoLayer>();
    StatsLayer& management = add<StatsLayer>(1);
};

inline Stage& openStage(drive::Session& session) {
    session.newGame(kMyTeam);
    auto scene = std::make_unique<Scene>("Stage");
    buildScene<Stage>(*scene);
    director().replaceScene(std::move(scene));
    // The scene change needs frames to take effect before find can reach the new Stage.
    session.wait(2);
    return session.find<Stage>();
}

/// My team's record of that character, fresh; he joins the team if he has to.
inline PlayerStrt_& hire(int id) {
    PlayerStrt_* record = game().findPlayer(kMyTeam, id);
    if (!record) {
        // A newcomer takes the first free record and the first free place in the separate list of
        // ids. Both need a CHAR_NONE entry left, as the search results are used unchecked.
        record = &*std::ranges::find(game().TeamPlayer[kMyTeam], CHAR_NONE, &PlayerStrt_::name);
        *std::ranges::find(game().TeamHavePlayer[kMyTeam], CHAR_NONE) = id;
    }
    return *record = Get_Fst_PlayerStrt(id);
}

class TeamTest : public testing::Test {
protected:
    drive::Session session;
    // Declared after session because its initialiser uses it.
    Stage& stage = openStage(session);
};

} // namespace mv::team
