/*
 * Drives the home state pod directly, with no scene loaded, and reads the outcome from its
 * observable values. The state tests go through ChangeState or through the rule that maps words to
 * states, while the greeting test replaces the device clock. Tests here count on a pod that starts
 * at Home, whatever state an earlier test left behind.
 */
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "home/state/HomeGraphRule.h"
#include "home/state/HomePod.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

using foundation::PodProvider;
using namespace home;

namespace {

class HomePodTest : public ::testing::Test {
protected:
    platform::runtime::Runtime runtime;
};

} // namespace

TEST_F(HomePodTest, StartsAtHomeGreetingAndLeavingHomeEndsTheGreeting) {
    HomePod& pod = PodProvider::Instance().Get<HomePod>();
    EXPECT_EQ(pod.homeState.Value(), HomeState::Home);
    EXPECT_EQ(pod.homeActionState.Value(), HomeActionState::Greeting);
    EXPECT_FALSE(pod.isGreeting);
    pod.ChangeState(HomeState::Reward);
    EXPECT_EQ(pod.homeActionState.Value(), HomeActionState::None);
    // Greeting is set by hand while away from Home, so that the next move shows Home leaving the
    // action alone rather than clearing it.
    pod.ChangeActionState(HomeActionState::Greeting);
    pod.ChangeState(HomeState::Home);
    EXPECT_EQ(pod.homeActionState.Value(), HomeActionState::Greeting) << "Home itself changes nothing";
    pod.ChangeState(HomeState::Stats);
    pod.ChangeState(HomeState::Home);
    EXPECT_EQ(pod.homeActionState.Value(), HomeActionState::None) << "coming back keeps None";
}

TEST_F(HomePodTest, SettingTheHeldStateTellsNobody) {
    HomePod& pod = PodProvider::Instance().Get<HomePod>();
    std::vector<HomeState> seen;
    auto subscription = pod.homeState.AsObservable().Subscribe([&](HomeState state) { seen.push_back(state); });
    // Subscribing delivers the held Home at once, and this repeat adds nothing. Of the two Mood
    // calls only the first is heard, which gives Home, Mood.
    pod.ChangeState(HomeState::Home);
    pod.ChangeState(HomeState::Mood);
    pod.ChangeState(HomeState::Mood);
    subscription.Dispose();
    EXPECT_EQ(seen, (std::vector<HomeState>{HomeState::Home, HomeState::Mood}));
}

TEST_F(HomePodTest, HomeRuleTakesExactMemberNamesOnly) {
    HomeGraphRule rule;
    rule.Init();
    EXPECT_EQ(rule.PanelName, "Home");
    HomePod& pod = PodProvider::Instance().Get<HomePod>();
    // The order of the rows matters: a word that matches no member leaves the state as the row
    // before set it. So "mood" and "Open" expect the Mood of the first row, and "Settings " with
    // its trailing blank stays at Home.
    const std::pair<const char*, HomeState> words[] = {
        {"Mood", HomeState::Mood},     {"mood", HomeState::Mood},         {"Open", HomeState::Mood},
        {"SOS", HomeState::SOS},       {"Sos", HomeState::SOS},           {"FillData", HomeState::FillData},
        {"History", HomeState::History}, {"", HomeState::History},        {"Home", HomeState::Home},
        {"Settings ", HomeState::Home},
    };
    for (const auto& [word, expected] : words) {
        rule.SetState(word);
        EXPECT_EQ(pod.homeState.Value(), expected) << '"' << word << '"';
    }
}

TEST_F(HomePodTest, GreetingByTheHourOfLocalTime) {
    using foundation::DateTimeExtension;
    using foundation::DeviceClock;
    // The offset must be set before the loop, since ToUniversal turns each local time into the
    // instant the clock is fixed at: 5:59 local becomes 22:59 UTC of the day before. The cases sit
    // on both sides of 6, 12 and 18 o'clock, and Evening runs on across midnight.
    DeviceClock::SetUtcOffset(DeviceClock::FixedOffset(std::chrono::hours(7)));
    const std::tuple<int, int, GreetingState> cases[] = {
        {5, 59, GreetingState::Evening},    {6, 0, GreetingState::Morning},     {11, 59, GreetingState::Morning},
        {12, 0, GreetingState::Afternoon},  {17, 59, GreetingState::Afternoon}, {18, 0, GreetingState::Evening},
        {0, 0, GreetingState::Evening},     {23, 59, GreetingState::Evening},
    };
    HomePod& pod = PodProvider::Instance().Get<HomePod>();
    for (const auto& [hour, minute, expected] : cases) {
        auto local = DateTimeExtension::MakeDateTime(2024, 3, 6, hour, minute);
        DeviceClock::SetClock(DeviceClock::FixedAt(DeviceClock::ToUniversal(local)));
        // Empty again on each pass, so a subscription that delivers nothing fails instead of
        // passing on the last answer.
        std::optional<GreetingState> got;
        pod.GetTimeNow().Subscribe([&](GreetingState state) { got = state; });
        EXPECT_EQ(got, expected) << hour << ":" << minute;
    }
    // Clock and offset are static and outlive the test, so both are cleared for the tests that
    // follow.
    DeviceClock::SetClock({});
    DeviceClock::SetUtcOffset({});
}
