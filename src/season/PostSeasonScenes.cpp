#include "season/PostSeasonScenes.h"

#include "notices/Bracket.h"
#include "season/Honours.h"
#include "state/Saving.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/SaveWarning.h"
#include "ui/Widgets.h"

namespace mv::season {

namespace {

struct Ceremony {
    Color ground;
    Color tint;
    float prizeX; ///< the cup's handle would put it off the middle
    std::string_view caption;
    AchievementId achievement;
};

constexpr Ceremony kChampionship{{60, 108, 190}, {76, 130, 218}, 0, "re-winner.png", ACHI_CHAMPION_TROPHY};
constexpr Ceremony kLosersCup{{255, 139, 53}, {255, 198, 62}, 10, "re-nothing.png", ACHI_LOSER_CUP};

} // namespace

Interlude::Interlude(Route next) : Screen(BACK_MODE_HOST), m_next(next) {
    seedRandomFromClock();
    scheduleOnce(&Interlude::Click_Sig, 1);
}

void Interlude::touchesBegan(Touches /*touches*/) {
    if (!std::exchange(m_bClickReady, false)) return;
    audio().playEffect("button.mp3");
    leaveTo(m_next);
}

PostMatches::PostMatches() : Interlude(route::GetXPScene) {
    addShowBackdrop(*this, kResultLime, kResultGreen);
    addSprite(*this, "ui-info_back.png");
    Node& tree = notices::Make_Post_Matches_Result(*this, game());
    if (const std::optional<int> champion = notices::myBracket(game()).champion()) {
        addSprite(tree, teamLogo(*champion), {.offset = {-100, 86}, .scale = 0.9f});
        addSprite(tree, "re-winner.png", {.offset = {-100, 52}, .scale = 0.55f});
    }
}

PostResult::PostResult() : Interlude(route::ResultScene) {
    closeBannerUnlessTutorial();
    const Ceremony& ceremony = game().WhichPostSeason == BRACKET_CHAMPION ? kChampionship : kLosersCup;
    addShowBackdrop(*this, ceremony.ground, ceremony.tint);
    addSprite(*this, notices::prizePicture(game()), {.offset = {ceremony.prizeX, 36}});
    addSprite(*this, ceremony.caption, {.offset = {0, -94}});
    openDoor();

    host().showachi(ceremony.achievement);
    recordTitle(game());
    reportSave(saveFile_1(saveFolder(), game()));
}

} // namespace mv::season
