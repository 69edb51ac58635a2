/*
 * Drives PointerGesture with scripted pointer positions and checks whether they end as a tap or as
 * scrolls. Play turns a whole gesture into a list of words, so a table row can state the expected
 * outcome of each step in order. The second test calls the gesture directly for sequences Play
 * cannot express, such as a release without a press.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/render/PointerGesture.h"

using platform::render::Point;
using platform::render::PointerGesture;

namespace {

// Plays press, moves and release; says what came of it, one word a step.
std::vector<std::string> Play(Point press, const std::vector<Point>& moves, Point release) {
    std::vector<std::string> seen;
    auto describe = [](const std::optional<PointerGesture::Scroll>& s) {
        if (!s)
            return std::string("-");
        // Coordinates are cut to whole numbers, which loses nothing for the whole-number points in
        // the table and keeps the expected strings short.
        return "scroll@" + std::to_string(int(s->point.x)) + "," + std::to_string(int(s->point.y)) + " by " +
               std::to_string(int(s->delta.x)) + "," + std::to_string(int(s->delta.y));
    };
    PointerGesture gesture;
    gesture.Press(press);
    for (Point p : moves)
        seen.push_back(describe(gesture.Move(p)));
    PointerGesture::Released released = gesture.Release(release);
    // A release may carry the part of the drag that no move has reported yet, so its scroll is
    // listed before the verdict.
    if (released.scroll)
        seen.push_back(describe(released.scroll));
    seen.push_back(released.tap ? "tap" : "no tap");
    EXPECT_FALSE(gesture.Pressed());
    return seen;
}

} // namespace

TEST(PointerGestureTest, APressThatStaysNearIsATapAndOneThatLeavesIsADrag) {
    struct Case {
        const char* name;
        Point press;
        std::vector<Point> moves;
        Point release;
        std::vector<std::string> expected;
    };
    // The rows bracket the threshold: 24 units from the press is still a tap, 30 is a drag. In
    // "dragged upward" the move to 480 reports nothing, 470 gives 500 - 470 = 30, and 400 gives
    // 470 - 400 = 70. The scroll point stays at the press throughout, and coming back near the
    // press does not turn a drag into a tap again.
    const Case cases[] = {
        {"still", {500, 500}, {}, {500, 500}, {"tap"}},
        {"a wobble inside the threshold",
         {500, 500},
         {{510, 490}, {524, 500}},
         {516, 516},
         {"-", "-", "tap"}},
        // The first scroll covers the way from the press; the finger's movement reversed.
        {"dragged upward",
         {500, 500},
         {{500, 480}, {500, 470}, {500, 400}},
         {500, 400},
         {"-", "scroll@500,500 by 0,30", "scroll@500,500 by 0,70", "no tap"}},
        {"dragged right then back near the press",
         {500, 500},
         {{530, 500}, {505, 500}},
         {505, 500},
         {"scroll@500,500 by -30,0", "scroll@500,500 by 25,0", "no tap"}},
        {"released far without a move between",
         {500, 500},
         {},
         {500, 300},
         {"scroll@500,500 by 0,200", "no tap"}},
        {"released past the last move",
         {500, 500},
         {{500, 450}},
         {500, 440},
         {"scroll@500,500 by 0,50", "scroll@500,500 by 0,10", "no tap"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Play(c.press, c.moves, c.release), c.expected) << c.name;
    }
}

TEST(PointerGestureTest, MovesWithoutAPressDoNothingAndAReleaseWithoutOneTaps) {
    PointerGesture gesture;
    EXPECT_FALSE(gesture.Move({100, 100}));
    EXPECT_FALSE(gesture.Move({100, 900}));
    PointerGesture::Released released = gesture.Release({100, 900});
    EXPECT_TRUE(released.tap) << "the press went to another window: a tap as before";
    EXPECT_FALSE(released.scroll);

    // A drag ended, the next press starts afresh.
    gesture.Press({0, 0});
    ASSERT_TRUE(gesture.Move({0, 100}));
    EXPECT_TRUE(gesture.Dragging());
    EXPECT_FALSE(gesture.Release({0, 100}).tap);
    // This press must clear the dragging state left by the gesture before it, or the short release
    // at 3,3 would not count as a tap.
    gesture.Press({0, 0});
    EXPECT_FALSE(gesture.Dragging());
    EXPECT_TRUE(gesture.Release({3, 3}).tap);
}
