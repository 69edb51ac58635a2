/*
 * Checks the Thai month lookups, which take the month as text, and the stream that gives out
 * today's date. The month tests compare against literal tables. The date test replaces the static
 * clock and UTC offset held by DeviceClock, so it installs both before reading and clears them
 * again before it checks what it collected.
 */
#include "foundation/dates/DateService.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"

#include <gtest/gtest.h>

#include <vector>

using foundation::DateService;
using foundation::DateTime;
using foundation::DateTimeExtension;
using foundation::DeviceClock;

TEST(DateServiceTest, ThaiMonthNamesAndAbbreviationsByMonthText) {
    const char* names[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                           "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"};
    const char* abbreviations[] = {"ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.",
                                   "ก.ค.", "ส.ค.", "ก.ย.", "ต.ค.", "พ.ย.", "ธ.ค."};
    DateService service;
    // Months count from 1 and the tables from 0, so the text "3" is checked against names[2],
    // มีนาคม.
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(service.GetThaiMonth(std::to_string(month)), names[month - 1]) << month;
        EXPECT_EQ(service.GetThaiMonthAbbreviations(std::to_string(month)), abbreviations[month - 1]) << month;
    }
}

TEST(DateServiceTest, AnyOtherMonthTextGivesJanuary) {
    DateService service;
    // Only the exact texts "1" to "12" pick a month. Padding, spaces, a sign or a Thai digit are
    // not converted, so even "01" reaches January through the fallback.
    for (const char* text : {"13", "0", "", "01", " 1", "1 ", "-1", "๑", "Jan"}) {
        EXPECT_EQ(service.GetThaiMonth(std::string(text)), "มกราคม") << '"' << text << '"';
        EXPECT_EQ(service.GetThaiMonthAbbreviations(std::string(text)), "ม.ค.") << '"' << text << '"';
    }
    EXPECT_EQ(service.GetThaiMonth(std::nullopt), "มกราคม");
    EXPECT_EQ(service.GetThaiMonthAbbreviations(std::nullopt), "ม.ค.");
}

TEST(DateServiceTest, GetTodayReadsTheClockAtEachSubscription) {
    DeviceClock::SetUtcOffset(DeviceClock::FixedOffset(std::chrono::hours(7)));
    // 17:00 UTC on 6 March is midnight on 7 March at UTC+7, so a result that stayed in UTC would
    // show the wrong day.
    auto utc = DeviceClock::UtcTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 6)) + std::chrono::hours(17);
    DeviceClock::SetClock(DeviceClock::FixedAt(utc));
    DateService service;
    auto today = service.GetToday(); // made now, read later
    // A value taken when the stream was made would read 00:00. The expected 02:00 shows that the
    // clock is read on subscribing.
    DeviceClock::SetClock(DeviceClock::FixedAt(utc + std::chrono::hours(2)));
    std::vector<DateTime> values;
    int completions = 0;
    today.Subscribe([&](const DateTime& value) { values.push_back(value); }, {}, [&] { ++completions; });
    DeviceClock::SetClock(DeviceClock::FixedAt(utc + std::chrono::hours(3)));
    today.Subscribe([&](const DateTime& value) { values.push_back(value); }, {}, [&] { ++completions; });
    // Both overrides are cleared before the ASSERT, which leaves the test when it fails and would
    // skip a later reset.
    DeviceClock::SetClock({});
    DeviceClock::SetUtcOffset({});
    // Local Bangkok time, not cut to the date.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], DateTimeExtension::MakeDateTime(2024, 3, 7, 2, 0));
    EXPECT_EQ(values[1], DateTimeExtension::MakeDateTime(2024, 3, 7, 3, 0));
    EXPECT_EQ(completions, 2);
}
