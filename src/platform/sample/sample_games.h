// The invented games that the sample promotion server offers.
#pragma once

#include <array>
#include <string_view>

namespace whisk {

// One invented game. The promotion site turns the picture names into artwork parameters by putting
// "noto/" before them, so they must be names from that set.
struct SampleGame {
    std::string_view name;
    // Handed to the artwork as its "color" parameter, in the form "#rrggbb".
    std::string_view colour;
    // From the picture set: who is on its icon, and the two things beside them on its poster.
    std::string_view hero;
    // Used on the poster only; the icon shows just the hero.
    std::string_view left;
    std::string_view right;
    bool featured = false;
};

// The position decides a game's number, and with it the campaign, the priority and the names of
// its pictures and store page: Puppy Bath is 1, Froggy Counts 12. Reordering therefore changes all
// of these. Campaigns take four games each, so twelve fill three without repeating any. Keep the
// size equal to the number of entries, as a larger one would add games with empty names.
inline constexpr std::array<SampleGame, 12> sampleGames{{
    {.name = "Puppy Bath",
     .colour = "#58b7ec",
     .hero = "dog-face",
     .left = "bathtub",
     .right = "soap",
     .featured = true},
    {.name = "Unicorn Salon",
     .colour = "#9f7fe8",
     .hero = "unicorn",
     .left = "crown",
     .right = "ribbon",
     .featured = true},
    {.name = "Panda Picnic", .colour = "#4fc3a1", .hero = "panda", .left = "basket", .right = "watermelon"},
    {.name = "Kitten Band", .colour = "#ff7fa3", .hero = "cat-face", .left = "drum", .right = "guitar"},
    {.name = "Rocket Trip",
     .colour = "#6f86e8",
     .hero = "rocket",
     .left = "ringed-planet",
     .right = "telescope",
     .featured = true},
    {.name = "Bunny Garden", .colour = "#ff9466", .hero = "rabbit-face", .left = "carrot", .right = "tulip"},
    {.name = "Dino Egg Hunt", .colour = "#ffc233", .hero = "sauropod", .left = "egg", .right = "palm-tree"},
    {.name = "Fishy Friends",
     .colour = "#2fc0cc",
     .hero = "tropical-fish",
     .left = "crab",
     .right = "spiral-shell"},
    {.name = "Foxy Paints", .colour = "#7fcf6b", .hero = "fox", .left = "artist-palette", .right = "crayon"},
    {.name = "Penguin Slide", .colour = "#7cc7f2", .hero = "penguin", .left = "sled", .right = "snowman"},
    {.name = "Tiny Train",
     .colour = "#ffb347",
     .hero = "locomotive",
     .left = "evergreen-tree",
     .right = "house"},
    {.name = "Froggy Counts", .colour = "#e58ad8", .hero = "frog", .left = "abacus", .right = "mushroom"},
}};

}  // namespace whisk
