// Every sound of the game. An enumerator is spelt as the sound's identifier: the name of its file in
// assets/sounds, without the extension.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace whisk {

enum class Music {
    bgSound,   ///< title, level select, interlude and recipe ends
    bgSound1,  ///< recipe screens
};

enum class Sound {
    starMc,  ///< a star burst: a screen is won or chosen
    Choco,   ///< thick chocolate running
    Milk,    ///< milk glugging from its carton
    Mixer,   ///< the electric mixer; loops
    OvenClose,
    OvenOpen,
    appear1,  ///< something slides or pops in
    blender,
    bottleopen,
    click,
    cream,  ///< cream squeezed or spread
    cut,    ///< a knife through something soft
    cut1,   ///< a chop on the board
    eat,
    effects,  ///< a sparkle of praise
    egg,
    mixer1,     ///< one turn of a whisk in the bowl; loops
    noobj,      ///< nothing to be had here
    numbersnd,  ///< the till's beep
    objectPut,
    objup,  ///< something is picked up
    oilPouring,
    ovanrun,  ///< the oven at work
    peel,
    powder,   ///< flour sliding from its bag
    powder2,  ///< grains shaken out
    process,  ///< a machine at work
    water,
    wrong,
    timesound,  ///< the kitchen timer
    scissors,
    panel,  ///< a panel slides
};

// Both in the order of their enumerators.
inline constexpr std::array<std::string_view, 2> musicIdentifiers{"bgSound", "bgSound1"};
inline constexpr std::array<std::string_view, 32> soundIdentifiers{
    "starMc",     "Choco",   "Milk",      "Mixer",     "OvenClose", "OvenOpen",   "appear1",  "blender",
    "bottleopen", "click",   "cream",     "cut",       "cut1",      "eat",        "effects",  "egg",
    "mixer1",     "noobj",   "numbersnd", "objectPut", "objup",     "oilPouring", "ovanrun",  "peel",
    "powder",     "powder2", "process",   "water",     "wrong",     "timesound",  "scissors", "panel"};

constexpr std::string_view identifier(Music music) {
    return musicIdentifiers[static_cast<std::size_t>(music)];
}

constexpr std::string_view identifier(Sound sound) {
    return soundIdentifiers[static_cast<std::size_t>(sound)];
}

static_assert(identifier(Sound::panel) == "panel", "an effect is missing from one of the two lists");

}  // namespace whisk
