#include "LogCapture.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace platform::runtime;

namespace {

std::string Describe(Vector2 v) {
    return std::to_string(int(v.x)) + "," + std::to_string(int(v.y));
}

} // namespace

TEST(InputTest, ScrollsTapsAndTextAreDeliveredInTheirOrderAndAScrollStreamAddsUp) {
    Runtime runtime;
    Input& input = runtime.GetInput();
    std::vector<std::string> journal;
    input.SetTapHandler([&](Vector2 p) { journal.push_back("tap " + Describe(p)); });
    input.SetTextHandler([&](const TextInputEvent& e) { journal.push_back("text " + e.text); });
    input.SetScrollHandler(
        [&](Vector2 p, Vector2 d) { journal.push_back("scroll " + Describe(p) + " by " + Describe(d)); });

    // A drag: many moves at its press point, then a tap, then a wheel turn elsewhere.
    input.QueueScroll({100, 200}, {0, 10});
    input.QueueScroll({100, 200}, {5, 20});
    // Text typed before a tap belongs to the field focused before it.
    input.QueueText({TextInputEvent::Kind::Text, "ก"});
    input.QueueTap({300, 400});
    input.QueueText({TextInputEvent::Kind::Text, "ข"});
    input.QueueScroll({100, 200}, {0, -120});
    input.QueueScroll({500, 600}, {0, -120});
    EXPECT_TRUE(input.HasPending());
    EXPECT_TRUE(journal.empty()) << "nothing before the frame";
    runtime.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"scroll 100,200 by 5,30", "text ก", "tap 300,400", "text ข",
                                                 "scroll 100,200 by 0,-120", "scroll 500,600 by 0,-120"}));
    EXPECT_FALSE(input.HasPending());
}

TEST(InputTest, AScrollQueuedOnAnotherThreadArrivesInTheNextFrame) {
    Runtime runtime;
    Input& input = runtime.GetInput();
    std::vector<Vector2> deltas;
    input.SetScrollHandler([&](Vector2, Vector2 d) { deltas.push_back(d); });
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            input.QueueScroll({540, 960}, {0, 1});
    });
    worker.join();
    EXPECT_TRUE(input.HasPending());
    EXPECT_FALSE(runtime.IsIdle()) << "a pending scroll keeps the runtime busy";
    runtime.Step(1);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0], (Vector2{0, 100}));
}

TEST(InputTest, AScrollWithoutAHandlerIsDroppedAndAThrowingHandlerDoesNotStopTheFrame) {
    LogCapture log;
    Runtime runtime;
    Input& input = runtime.GetInput();
    input.QueueScroll({1, 1}, {0, 1});
    runtime.Step(1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Scroll dropped"), 1);

    int taps = 0;
    input.SetScrollHandler([](Vector2, Vector2) { throw std::runtime_error("boom"); });
    input.SetTapHandler([&](Vector2) { ++taps; });
    input.QueueScroll({1, 1}, {0, 1});
    input.QueueTap({1, 1});
    runtime.Step(1);
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
    EXPECT_EQ(taps, 1);
}
