/*
 * Formats and parses dates by pattern in two cultures. The Thai culture adds 543 to the year when
 * it writes and takes it off when it reads; the invariant culture leaves the year as it is.
 */
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DateTimeExtension.h"

#include <gtest/gtest.h>

using foundation::CultureDateFormat;
using foundation::DateTimeExtension;

TEST(CultureDateFormatTest, ThaiPatternsUseBuddhistEraYears) {
    const auto& thai = CultureDateFormat::ThaiCulture();
    auto date = DateTimeExtension::MakeDateTime(2026, 3, 7, 9, 5);
    // A single d or H is written without padding, a doubled one with two digits. Quoted or
    // backslashed text is copied, so the last pattern gives 07 and a plain d.
    const std::pair<const char*, const char*> cases[] = {
        {"d/M/yyyy", "7/3/2569"},
        {"dd MMM yy", "07 มี.ค. 69"},
        {"MMMM yyyy", "มีนาคม 2569"},
        {"H:mm\ndd 'ม.ค.' yyyy", "9:05\n07 ม.ค. 2569"},
        {"HH:mm:ss", "09:05:00"},
        {"dd\\d", "07d"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(thai.Format(date, pattern), expected) << pattern;
    }
    // Thai letters have no meaning in a pattern and are copied even without quotes.
    EXPECT_EQ(thai.Format(DateTimeExtension::MakeDateTime(2024, 2, 1), "dd ก.พ. yy"), "01 ก.พ. 67");
    EXPECT_EQ(CultureDateFormat::InvariantCulture().Format(date, "d/M/yyyy"), "7/3/2026");
}

TEST(CultureDateFormatTest, ParseExactReadsBuddhistYearsAndRefusesTheRest) {
    const auto& thai = CultureDateFormat::ThaiCulture();
    EXPECT_EQ(thai.ParseExact("15/6/2548", "d/M/yyyy"), DateTimeExtension::MakeDateTime(2005, 6, 15));
    // A single d or M also accepts a leading zero when reading.
    EXPECT_EQ(thai.ParseExact("07/03/2569", "d/M/yyyy"), DateTimeExtension::MakeDateTime(2026, 3, 7));
    EXPECT_EQ(CultureDateFormat::InvariantCulture().ParseExact("15/6/2005", "d/M/yyyy"),
              DateTimeExtension::MakeDateTime(2005, 6, 15));
    // Among these, February has no 31st, 48 is too short for yyyy, dashes do not match slashes and
    // a trailing space is not trimmed.
    for (const char* text : {"", "31/2/2567", "15/6/48", "15-6-2548", "15/6/2548 ", "x/6/2548", "1/1/1"}) {
        EXPECT_EQ(thai.ParseExact(text, "d/M/yyyy"), std::nullopt) << text;
    }
    // Written and read back: every date the picker writes parses.
    auto date = DateTimeExtension::MakeDateTime(1999, 12, 31);
    EXPECT_EQ(thai.ParseExact(thai.Format(date, "d/M/yyyy"), "d/M/yyyy"), date);
}
