/*
 * Draws scenes and compares their pixels, or the areas reported as repainted, with what is
 * expected. The first test is the broadest: two equal stages receive the same random changes, one
 * patched draw by draw in a lasting window and the other drawn whole, and both must match to the
 * pixel. This works only while both sides draw the same random numbers in the same order. The
 * remaining tests pin down single effects with positions that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "runtime/scratch_artwork.h"
#include "runtime/shapes.h"

namespace whisk {
namespace {

// The sweet has curved, slanting and see-through parts, so its edges blend with what lies below;
// the tile is solid throughout.
constexpr const char* sweets = R"(<symbol id="sweet" viewBox="-60 -40 120 80">
    <ellipse rx="60" ry="40" fill="#f58" opacity=".8"/><path d="M-50 0L0-30 50 20Z" fill="#2a6"/></symbol>
    <symbol id="tile" viewBox="0 0 64 48"><rect width="64" height="48" fill="#48c"/></symbol>)";

/// Changes a tree at random, in every way that shows.
class Meddler {
public:
    Meddler(Stage& stage, std::uint64_t seed) : stage_(stage), random_(seed) {
        // The first node stays in place as the root for the others: when it is picked, it is given
        // a child and not changed itself.
        nodes_.push_back(stage.add().shared_from_this());
        // Opaque, under everything and over much of the window, so that the ground below it is left as it
        // was.
        const auto backdrop = stage.library().picture("test/tile");
        backdrop->setScale({12, 8});
        stage.addChildAt(backdrop, 0);
        nodes_.push_back(backdrop);
    }

    // How many random numbers are used depends on the branch taken, and the branch on the tree so
    // far. Two Meddlers with the same seed therefore stay in step only if they are called equally
    // often on equal trees.
    void meddle() {
        Node& node = *nodes_[random_.between(0, int(nodes_.size()) - 1)];
        Node& other = *nodes_[random_.between(0, int(nodes_.size()) - 1)];
        // True three times in ten. Most changes use it to choose between an unusual state and the
        // plain one, so nodes return to normal and the scene does not end up hidden or masked for
        // good.
        const bool sometimes = random_.next() < 0.3;
        if (&node == nodes_.front().get() || random_.next() < 0.1) {
            addTo(node);
            return;
        }
        switch (random_.between(0, 11)) {
            case 0:
                return node.setScale({0.5 + random_.next(), sometimes ? -1 : 1.0});
            case 1:
                return node.setRotation(sometimes ? 0 : random_.next() * 360);
            case 2:
                return node.setAlpha(sometimes ? random_.next() : 1);
            case 3:
                return node.setVisible(!sometimes);
            case 4:
                return node.bringToFront();
            case 5:
                // Putting a node inside its own descendant would close a loop, so it is taken out
                // instead. It stays in the list, and a later turn may put it back.
                return node.contains(other) ? node.removeFromParent()
                                            : other.addChild(node.shared_from_this());
            case 6:
                // The fractions keep the window's edges off whole pixels; an empty optional takes
                // the window away.
                return node.setWindow(sometimes ? std::optional(Rect{-40.5, -30, 150, 90.3}) : std::nullopt);
            case 7:
                return node.setColourTransform({.multiplier = sometimes ? colour() : white});
            case 8:
                // A vector of one filter or of none; the empty one clears earlier filters.
                return node.setFilters(
                    std::vector<Filter>(sometimes ? 1 : 0, {.colour = colour(), .offset = {5, 3}}));
            case 9:
                return node.setErasing(sometimes && node.parent() != nodes_.front().get());
            case 10:
                // The mask is made as a child of the node it masks and so moves with it. It is not
                // added to the list, so it is never picked for a change itself.
                return node.setMask(sometimes ? &node.add<Ellipse>(Rect{-50, -50, 130, 90}, white) : nullptr);
            default:
                // Up to 45 units either way on each axis.
                return node.setPosition(node.position() +
                                        Point{random_.next() - 0.5, random_.next() - 0.5} * 90);
        }
    }

private:
    Colour colour() { return {random_.next(), random_.next(), random_.next()}; }

    void addTo(Node& parent) {
        // A tile is opaque, and so copied rather than laid over.
        std::shared_ptr<Node> node =
            stage_.library().picture(random_.next() < 0.2 ? "test/tile" : "test/sweet");
        if (random_.next() < 0.3) {
            node = std::make_shared<Rectangle>(Rect{0, 0, 90.5, 70}, colour(), 12);
        }
        // Children of a node directly on the stage are scattered widely, up to 1120 across and 700
        // down; deeper ones stay within 128 by 80 of their parent, so that nested nodes overlap.
        const double reach = parent.parent() == &stage_ ? 700 : 80;
        node->setPosition(Point{random_.next() * 1.6, random_.next()} * reach);
        parent.addChild(node);
        nodes_.push_back(node);
    }

    Stage& stage_;
    Random random_;
    // Shared ownership keeps nodes alive after they have left the tree, so any of them can still
    // be picked.
    std::vector<std::shared_ptr<Node>> nodes_;
};

TEST(Renderer, DrawingWhatChangedGivesThePixelsOfDrawingEverything) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        ScratchArtwork patched("", sweets);
        ScratchArtwork whole("", sweets);
        Meddler first(patched.stage(), seed);
        Meddler second(whole.stage(), seed);
        // Wider than the stage's shape, which would be 640 by 384, so there is also room beside
        // the stage to get right.
        Image window = Image::filled(700, 384);
        for (int frame = 0; frame < 250; ++frame) {
            // One, two or three changes before each draw, so that changed areas also meet and
            // overlap.
            for (int change = 0; change <= frame % 3; ++change) {
                first.meddle();
                second.meddle();
            }
            patched.stage().draw(window.view());
            // The whole picture comes from the other stage, so taking it cannot disturb what the
            // patched one remembers of its last draw. The test stops at the first difference,
            // because the window carries its pixels on into later frames.
            ASSERT_TRUE(window == whole.stage().snapshot(700, 384)) << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST(Renderer, DrawsOnlyAroundAChangeAndNothingWhenStill) {
    ScratchArtwork art("", sweets);
    Node& box = art.stage().add<Rectangle>(Rect{100, 100, 50, 50}, Colour{});
    Image window = Image::filled(1280, 768);
    art.stage().draw(window.view());
    // The box already has x at 0, since the 100 belongs to its rectangle, so setting it again must
    // not count as a change.
    box.setX(0);
    art.tick();
    EXPECT_TRUE(art.stage().draw(window.view()).empty());

    box.setX(10);
    const auto drawn = art.stage().draw(window.view());
    ASSERT_EQ(drawn.size(), 1U);
    // The old and new places together span 60 by 50. The limit leaves about five pixels on each
    // side for soft edges, and is far below the whole window.
    EXPECT_LT(drawn[0].width * drawn[0].height, 70 * 60);
}

TEST(Renderer, MasksErasesTintsAndGlows) {
    // The bites span 80 of the cake's 100 units, and the first 20 are erased again, so as a mask
    // they let the red show from 20 to 80.
    ScratchArtwork art(R"(<clip name="cake">
        <rect name="cake" width="100" height="100" tint="#ff0000"/>
        <group name="bites"><rect width="80" height="100"/><rect width="20" height="100" erase="true"/></group>
        <rect name="lamp" x="200" width="20" height="20"/></clip>)");
    const Clip& clip = art.add("cake");
    clip.child("cake").setMask(&clip.child("bites"));
    // The strength drives the glow to full blue right beside the lamp, at 221, while the lamp
    // itself keeps its white.
    clip.child("lamp").setFilters({{.colour = {0, 0, 1}, .blur = {8, 8}, .strength = 20}});
    const Image image = art.stage().snapshot(1280, 768);
    EXPECT_EQ(image.at(10, 50), 0xffffffffU);
    EXPECT_EQ(image.at(50, 50), 0xffff0000U);
    EXPECT_EQ(image.at(90, 50), 0xffffffffU);
    EXPECT_EQ(image.at(210, 10), 0xffffffffU);
    EXPECT_EQ(image.at(221, 10), 0xff0000ffU);
}

TEST(Renderer, AnOpaquePictureCoversItsOwnPlaceOnly) {
    ScratchArtwork art("", sweets);
    const auto tile = art.stage().library().picture("test/tile");
    // The tile spans 100.3 to 164.3 across but has to land on whole pixels, 100 to 163, and on
    // rows 50 to 97. The four points just outside must be pure ground, without any blending.
    tile->setPosition({100.3, 50});
    art.stage().addChild(tile);
    const Image image = art.stage().snapshot(1280, 768);
    EXPECT_EQ(image.at(100, 50), 0xff4488ccU);
    EXPECT_EQ(image.at(163, 97), 0xff4488ccU);
    for (const auto& [x, y] : {std::pair{99, 60}, {164, 60}, {120, 49}, {120, 98}}) {
        EXPECT_EQ(image.at(x, y), 0xffffffffU) << x << ", " << y;
    }
}

}  // namespace
}  // namespace whisk
