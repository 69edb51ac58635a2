/*
 * Checks that DeviceClock converts between UTC and local time with the installed offset, and that
 * its Now can run on the runtime's frame time. Clock and offset are static state, so each test
 * clears what it installed as its last step.
 */
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

using foundation::DateTimeExtension;
using foundation::DeviceClock;

TEST(DeviceClockTest, LocalAndUniversalTimeFollowTheInstalledZone) {
    DeviceClock::SetUtcOffset(DeviceClock::FixedOffset(std::chrono::hours(7)));
    // 17:00 UTC on 31 December is midnight on 1 January at UTC+7, so the conversion has to carry
    // into the next year.
    auto utc = DeviceClock::UtcTime(std::chrono::sys_days(std::chrono::year(2024) / 12 / 31)) + std::chrono::hours(17);
    EXPECT_EQ(DeviceClock::ToLocal(utc), DateTimeExtension::MakeDateTime(2025, 1, 1, 0, 0));
    EXPECT_EQ(DeviceClock::ToUniversal(DateTimeExtension::MakeDateTime(2025, 1, 1, 0, 0)), utc);
    EXPECT_EQ(DeviceClock::ToLocal(platform::backend::Timestamp::FromTimePoint(utc)), DeviceClock::ToLocal(utc));
    DeviceClock::SetUtcOffset({});
}

TEST(DeviceClockTest, NowCanFollowTheVirtualFrameClock) {
    platform::runtime::Runtime runtime;
    DeviceClock::SetUtcOffset(DeviceClock::FixedOffset(std::chrono::hours(0)));
    auto start = DeviceClock::UtcTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 9)) + std::chrono::hours(23) +
                 std::chrono::minutes(59) + std::chrono::seconds(59);
    // Frame time is added to the base given here. Taking off what has already elapsed makes Now
    // begin exactly at start.
    DeviceClock::SetClock(DeviceClock::FollowFrameClock(start - std::chrono::microseconds(runtime.UnscaledNowMicros())));
    EXPECT_EQ(DateTimeExtension::DayOfWeekOf(DeviceClock::Now()), std::chrono::Saturday);
    // From 23:59:59, 1.5 seconds lead to 00:00:00.5 on Sunday 10 March.
    runtime.AdvanceMillis(1500);
    EXPECT_EQ(DateTimeExtension::DayOfWeekOf(DeviceClock::Now()), std::chrono::Sunday);
    EXPECT_EQ(DateTimeExtension::StartOfWeek(DeviceClock::Now(), std::chrono::Sunday), DateTimeExtension::MakeDateTime(2024, 3, 10));
    DeviceClock::SetClock({});
    DeviceClock::SetUtcOffset({});
}
