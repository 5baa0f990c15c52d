// Holds the game's own artwork files to their contract.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "app/screen_map.h"
#include "runtime/artwork/raster.h"
#include "runtime/library.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

/// The box around all that is plainly drawn.
Rect inkOf(const Raster& raster) {
    // Alpha runs from 0 to 255, so a pixel at 48 or less counts as blank; otherwise soft edges and
    // faint glows would widen the box.
    constexpr std::uint32_t faint = 48;
    // The side of one pixel in the picture's own units: a place 50 wide drawn on 200 pixels gives
    // 0.25. The same side is used for the height, so the raster has to have square pixels.
    const double unit = raster.place.width / raster.image.width;
    Rect ink;
    for (int y = 0; y < raster.image.height; ++y) {
        for (int x = 0; x < raster.image.width; ++x) {
            if (raster.image.at(x, y) >> 24U > faint) {
                ink = ink.united({raster.place.x + x * unit, raster.place.y + y * unit, unit, unit});
            }
        }
    }
    return ink;
}

/// Files are read as frames come, so the clips inside a clip have to be taken through theirs too.
void playInnerClips(const Node& node, std::set<std::shared_ptr<Node>>& played) {
    // A child that stays over many frames of its parent is met again on each, and the set lets it
    // be played once. It holds shared pointers, so a child that has been dropped keeps its address
    // and no new one can be mistaken for it.
    for (const auto& child : node.children()) {
        auto* clip = dynamic_cast<Clip*>(child.get());
        if (clip == nullptr) {
            playInnerClips(*child, played);
        } else if (played.insert(child).second) {
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                playInnerClips(*clip, played);
            }
        }
    }
}

TEST(AllArtwork, EveryClipLoadsOnEveryFrameAndDraws) {
    TestStage test;
    Library& library = test.stage().library();
    timeStepClips(library);
    for (const std::string& name : library.clipNames()) {
        try {
            Clip& clip = library.addClip(test.stage(), name);
            clip.setPosition(stageRect.centre() * 0.5);
            clip.setScale(0.5);
            std::set<std::shared_ptr<Node>> played;
            for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
                clip.gotoAndStop(frame);
                playInnerClips(clip, played);
                // Drawing two frames keeps the run short while every frame is still entered. A
                // clip of five frames is drawn on 1 and 2; one of a single frame is drawn once,
                // since half of it is 0.
                if (frame == 1 || frame == clip.totalFrames() / 2) {
                    test.stage().snapshot(160, 96);
                }
            }
        } catch (const ArtworkError& error) {
            // Caught inside the loop, so that one broken clip is named and the rest are still
            // tried; its own later frames are skipped.
            ADD_FAILURE() << name << ": " << error.what();
        }
        test.stage().removeChildren();
    }
}

TEST(AllArtwork, ABackdropDrawsInASliverOfAWindow) {
    TestStage test;
    test.stage().addChild(test.stage().library().picture("kitchen/split/room"));
    EXPECT_NO_THROW(test.resize(1, 1));
    EXPECT_NO_THROW(test.resize(1500, 7));
}

TEST(AllArtwork, EveryPictureDrawsAndFitsItsBox) {
    TestStage test;
    Sheets& sheets = test.stage().library().pictures().sheets();
    for (const std::string& name : sheets.pictureNames()) {
        try {
            const Rect box = sheets.boxOf(name, {});
            // A hundredth of the longer side, so any picture is drawn about 100 pixels long. For a
            // box of 200 by 50 the unit is 2, and the margin of 20 pixels on each side makes a
            // raster of 140 by 65. Ink outside the box shows up in that margin.
            const double unit = std::max(box.width, box.height) / 100;
            const Rect ink =
                inkOf(rasterise(sheets.compose(name, {}), box.grown(20 * unit), {1 / unit, 1 / unit}));
            const Rect allowed = box.grown(1.5 * unit);
            const bool fits =
                allowed.contains({ink.x, ink.y}) && allowed.contains({ink.right(), ink.bottom()});
            // A picture without plain ink has no box to compare, and one that its sheet marks as
            // cropped may reach past its edge.
            if (!fits && !ink.empty() && !sheets.isCropped(name)) {
                ADD_FAILURE() << fmt::format("{} is cut off: it covers {:.0f} {:.0f} {:.0f} {:.0f}", name,
                                             ink.x, ink.y, ink.width, ink.height);
            }
        } catch (const ArtworkError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace whisk
