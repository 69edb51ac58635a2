#include "StickFigure.h"

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/FigurePainter.h"
#include "platform/skeleton/KeptParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace platform::skeleton;
using platform::render::Color;
using platform::render::Painter;
using platform::render::Rect;
using platform::render::Surface;

namespace {

constexpr int SIZE = 300;
// How far an edge pixel of a copy may be from a fresh drawing's: antialiasing, not a misplaced edge.
constexpr float EDGES = 0.25f;

struct Difference {
    float largest = 0;
    float mean = 0;
};

Difference Compare(const Surface& a, const Surface& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            float most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.largest = std::max(d.largest, most);
            sum += most;
        }
    }
    d.mean = static_cast<float>(sum / (SIZE * SIZE));
    return d;
}

struct KeptPartsTest : testing::Test {
    std::shared_ptr<const FigureData> figure = FigureLoader::Parse(StickFigure().dump(), "stick.json");
    KeptParts kept;

    FigurePose At(const std::string& animation, float time) const {
        FigurePose pose;
        pose.SetToAnimation(*figure, *figure->FindAnimation(animation), time);
        return pose;
    }

    std::unique_ptr<Surface> Drawn(const FigurePose& pose, KeptParts* parts, Color tint = Color::White(),
                                   float box = SIZE, float offset = 0) const {
        auto surface = std::make_unique<Surface>(SIZE, SIZE, SIZE, SIZE);
        surface->Clear(Color::White());
        {
            Painter painter(*surface);
            FigurePainter::Draw(painter, *figure, pose, {offset, offset, box, box}, tint, parts);
        }
        return surface;
    }
};

} // namespace

// Kept at the figure's own pose, each part shows as a fresh drawing would, within antialiasing,
// where it moved by whole pixels or a fraction of one or turned a little; an arm turned far is
// drawn directly.
TEST_F(KeptPartsTest, APartCopiedFromItsKeptDrawingMatchesAFreshOne) {
    FigurePose setup;
    setup.SetToSetup(*figure);
    Drawn(setup, &kept);
    ASSERT_EQ(kept.Drawings(), 2);

    struct Case {
        float time;
        float offset;
        float largest;
    } cases[] = {
        {0, 0, EDGES},    // the same pose
        {0, 3, EDGES},    // three pixels away
        {0, 0.4f, EDGES}, // a fraction of a pixel away
        {0.1f, 0, EDGES}, // the arm turned 3.6 degrees
        {0.4f, 0, EDGES}, // the arm turned 58 degrees: drawn directly
    };
    for (const Case& c : cases) {
        FigurePose pose = At("Swing", c.time);
        Difference d = Compare(*Drawn(pose, &kept, Color::White(), SIZE, c.offset),
                               *Drawn(pose, nullptr, Color::White(), SIZE, c.offset));
        EXPECT_LE(d.largest, c.largest) << c.time << " " << c.offset;
        EXPECT_LT(d.mean, 0.002f) << c.time << " " << c.offset;
    }
    EXPECT_EQ(kept.Drawings(), 2) << "every pose came from the kept drawings or was drawn directly";
}

// A new tint or a new scale draws the parts again; the same figure at the same size does not.
TEST_F(KeptPartsTest, AChangedScaleOrTintRedrawsTheParts) {
    const FigurePose pose = At("Swing", 0.1f);
    Drawn(pose, &kept);
    Drawn(At("Swing", 0.05f), &kept);
    EXPECT_EQ(kept.Drawings(), 2);

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    Difference tinted = Compare(*Drawn(pose, &kept, grey), *Drawn(pose, nullptr, grey));
    EXPECT_EQ(kept.Drawings(), 4);
    EXPECT_LE(tinted.largest, EDGES);

    // The first drawing at a new scale is made directly, in case the scale keeps changing.
    for (int drawings : {4, 6}) {
        Difference smaller =
            Compare(*Drawn(pose, &kept, grey, SIZE * 0.9f), *Drawn(pose, nullptr, grey, SIZE * 0.9f));
        EXPECT_EQ(kept.Drawings(), drawings);
        EXPECT_LE(smaller.largest, EDGES);
    }

    Drawn(pose, &kept, {0.5f, 0.5f, 0.5f, 0.5f}, SIZE * 0.9f);
    EXPECT_EQ(kept.Drawings(), 6) << "a tint's alpha only fades the copy";
}
