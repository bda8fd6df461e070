/*
 * Names the sounds to prepare ahead of play, in one list for music and one for effects. The
 * entries are views of string literals, which last as long as the program, so a reader may keep
 * them without copying. FullField walks the effects list to preload its silent audio. Some names
 * are never written out whole where they are played: BridgeScene joins "cursing" or "short-lol"
 * with 1 or 2, so a search for the full file name does not show that an entry is unneeded.
 */
#pragma once

#include <array>
#include <string_view>

namespace mv::app {

// std::to_array takes the length from the entries, so adding or removing a track needs no count to
// be changed. The list is decided by use and not by prefix: "bgm-win.mp3" stands among the effects
// below, while "bgm-title.mp3", which MainTitleScene loops as music, stands here. Being inline,
// the array is one object shared by every source file that includes it.
inline constexpr auto kPreloadedMusic = std::to_array<std::string_view>(
    {"bgm-maingame.mp3", "bgm-menu.mp3", "bgm-score.mp3", "bgm-title.mp3", "bgm-train.mp3", "bgm-minigame.mp3"});

// clang-format off
/// Decoded at launch, so that none holds up a frame when it first plays.
inline constexpr auto kPreloadedEffects = std::to_array<std::string_view>({
    "aggro.mp3", "all-in.mp3", "back-button.mp3", "ball-hit.mp3", "ball-pop.mp3", "ball-throw.mp3",
    "bat-gun-start.mp3", "bat-gun.mp3", "bat-spin.mp3", "bat-swing.mp3", "bgm-win.mp3", "big-bat.mp3", "bodyfall.mp3",
    "booms.mp3", "bottle-fall.mp3", "bottle-hit.mp3", "bottlecrash.mp3", "bottlehit.mp3", "bribe1.mp3", "bribe2.mp3",
    "button.mp3", "buy-fail.mp3", "buy-item.mp3", "cannon-bomb.mp3", "character-get.mp3", "cheer.mp3", "child.mp3",
    "Crowd-go.mp3", "cursing1.mp3", "cursing2.mp3", "dance.mp3", "deadf1.mp3", "deadf2.mp3", "deadm.mp3", "die.mp3",
    "dragon-punch.mp3", "ex-up.mp3", "fan-rush-cheer2.mp3", "fan-rush-drunken.mp3", "fan-rush-fireman.mp3",
    "fan-rush-kid2.mp3", "fan-rush-loser.mp3", "fan-rush-mario.mp3", "fan-rush-model.mp3", "fan-rush-murderer.mp3",
    "fan-rush-orange.mp3", "fan-rush-wrestler.mp3", "female-die.mp3", "fireball.mp3", "firebottle1.mp3",
    "firebottle2.mp3", "grap.mp3", "head-move.mp3", "health-up.mp3", "hero-1.mp3", "hero-2.mp3", "hero-3.mp3",
    "hero-4.mp3", "hero-5.mp3", "hero-6.mp3", "hero-7.mp3", "hero-8.mp3", "hero-die.mp3", "hit1-1.mp3", "hit1.mp3",
    "hit2.mp3", "hit3.mp3", "horn.mp3", "huge-bat.mp3", "jud-die.mp3", "level-up.mp3", "lol1.mp3", "lol2.mp3",
    "lol3.mp3", "loss.mp3", "lossboo.mp3", "maingame-button.mp3", "mario-swing.mp3", "mario-up.mp3", "menu-click.mp3",
    "menu-roulette.mp3", "menu-select.mp3", "mercenary-die.mp3", "mercenary-rush-1.mp3", "mercenary-rush-10.mp3",
    "mercenary-rush-2.mp3", "mercenary-rush-3.mp3", "mercenary-rush-4.mp3", "mercenary-rush-5.mp3",
    "mercenary-rush-6.mp3", "mercenary-rush-7.mp3", "mercenary-rush-8.mp3", "mercenary-rush-9.mp3", "mini-black.mp3",
    "mini-blue.mp3", "mini-green.mp3", "mini-pink.mp3", "mini-red.mp3", "mini-white.mp3", "model.mp3",
    "new-season.mp3", "punch1.mp3", "punch2.mp3", "punch3.mp3", "punch_sound.mp3", "punch_sound1.mp3",
    "punch_sound2.mp3", "recover.mp3", "remove-player.mp3", "resin-throw.mp3", "roll.mp3", "short-lol1.mp3",
    "short-lol2.mp3", "shout-fat.mp3", "shout-female.mp3", "shout-muscle.mp3", "shout-nomal.mp3", "shout-thin.mp3",
    "skill-get.mp3", "skill-use.mp3", "slide2.mp3", "speed-punch.mp3", "speed-up.mp3", "sumer-solt.mp3",
    "team-scroll.mp3", "thunder.mp3", "title-bomb.mp3", "touch-start.mp3", "trashcan-fall.mp3", "trashcan-hit.mp3",
    "tu-laugh.mp3", "tu-voice.mp3", "tu-yell.mp3", "tu-yell1.mp3", "tyre-fall.mp3", "tyre-hits.mp3",
    "upgrade-comlete.mp3", "victory.mp3", "weapon-throw.mp3", "woodbox-break.mp3", "woodbox-fall.mp3",
    "wrestler1.mp3", "wrestler2.mp3",
});
// clang-format on

} // namespace mv::app
