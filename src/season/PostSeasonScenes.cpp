/*
 * Shows the tournament screens that come between a match and the next scene. Both are built on
 * Interlude, which ignores taps until its timer has fired and then leaves once for the route given
 * to its constructor: the bracket goes on to the experience, the ceremony to the result. The
 * ceremony also books the title and saves the game while it is being built, so neither depends on
 * the tap.
 */
#include "season/PostSeasonScenes.h"

#include "engine/Layer.h"
#include "notices/Bracket.h"
#include "season/Honours.h"
#include "state/Saving.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Door.h"
#include "ui/SaveWarning.h"
#include "ui/Widgets.h"

namespace mv::season {

namespace {

struct Ceremony {
    Color ground;
    Color tint;
    float prizeX; ///< the cup's handle would put it off the middle
    std::string_view caption;
    float captionDrop; ///< how far below the prize's middle the caption's middle lies, in its own heights
    AchievementId achievement;
};

constexpr Ceremony kChampionship{{60, 108, 190}, {76, 130, 218}, 0, "re-winner.png", 1, ACHI_CHAMPION_TROPHY};
constexpr Ceremony kLosersCup{{255, 139, 53}, {255, 198, 62}, 10, "re-nothing.png", 1.5f, ACHI_LOSER_CUP};

/// A plain ground under the mirrored quarters, with the rays turning over them.
void addCelebration(Node& screen, Color ground, Color tint) {
    screen.add<ColorLayer>(-1, ground);
    addMirroredBackground(screen, tint);
    addRays(screen, {.scale = 3, .z = 2});
}

} // namespace

Interlude::Interlude(Route next) : Screen(BACK_MODE_HOST), m_next(next) {
    seedRandomFromClock();
    scheduleOnce(&Interlude::Click_Sig, 1);
}

void Interlude::touchesBegan(Touches /*touches*/) {
    // Reading the flag also clears it, so a second tap during the way out neither clicks nor
    // leaves again.
    if (!std::exchange(m_bClickReady, false)) return;
    audio().playEffect("button.mp3");
    leaveTo(m_next);
}

PostMatches::PostMatches() : Interlude(route::GetXPScene) {
    addCelebration(*this, kResultLime, kResultGreen);
    Sprite& panel = addSprite(*this, "ui-info_back.png", {.z = 10});
    notices::Make_Post_Matches_Result(panel, game());
    if (const std::optional<int> champion = notices::myBracket(game()).champion()) {
        const float bannerHeight = pictureSize("re-winner.png").height / uiScale();
        Sprite& banner = addSprite(
            panel, "re-winner.png",
            {.at = Point{panel.width() / 4, panel.height() - bannerHeight}, .offset = {-10, 0}, .scale = 0.45f});
        addSprite(banner, teamLogo(*champion), {.anchor = kBottomMiddle, .scale = 1.8f, .z = 5});
    }
}

PostResult::PostResult() : Interlude(route::ResultScene) {
    closeBannerUnlessTutorial();
    // Any bracket but the champions' one gets the losers' cup, in line with recordTitle, which
    // files it under the cups.
    const Ceremony& ceremony = game().WhichPostSeason == BRACKET_CHAMPION ? kChampionship : kLosersCup;
    addCelebration(*this, ceremony.ground, ceremony.tint);
    const Sprite& prize = addSprite(*this, notices::prizePicture(game()), {.offset = {ceremony.prizeX, 20}, .z = 5});
    // With a drop of 1.5 and a caption 40 high, its middle lies 60 below the prize's.
    addSprite(*this, ceremony.caption,
              {.at = Point{windowCentre().x, prize.y() - ceremony.captionDrop * pictureSize(ceremony.caption).height},
               .z = 6});
    // The doors fly open in silence: the ceremony's music plays.
    addSibling<Door>(Door::State::Shut).open(Door::Sound::None);

    host().showachi(ceremony.achievement);
    // The title has to be entered before the save, or the file would lack it.
    recordTitle(game());
    reportSave(saveFile_1(saveFolder(), game()));
}

} // namespace mv::season
