#include "diary/entries/DiaryStoredTime.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/database/LocalDatabaseError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using foundation::LocalDatabase;

// The process's zone for one test, restored after it.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (previous) ::setenv("TZ", previous->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> previous;
};

// Every text the table holds reads to the moment the database's own parser gives, in zones with
// and without summer time, across their changes (the gaps and repeated hours included).
TEST(DiaryStoredTimeTest, StoredTextsReadAsTheDatabaseReadsThem) {
    for (const char* zone : {"Asia/Bangkok", "Europe/Berlin", "America/Sao_Paulo", "UTC"}) {
        ZoneScope scope(zone);
        SCOPED_TRACE(zone);
        // Every 37 minutes through two years, written as the table writes them.
        std::chrono::sys_seconds start = std::chrono::sys_days(std::chrono::year(2018) / 1 / 1);
        for (auto t = start; t < start + std::chrono::days(731); t += std::chrono::minutes(37)) {
            std::string text = LocalDatabase::DateTimeText(t + std::chrono::microseconds(123456));
            ASSERT_EQ(diary::ReadStoredTime(text), LocalDatabase::ParseDateTime(text)) << text;
        }
        for (const char* text : {"2019-03-31 02:30:00.000000", "2019-10-27 02:30:00.000000",
                                 "2018-11-04 00:15:00.000000", "2019-02-16 23:30:00.000001",
                                 "1969-12-31 23:59:59.999999", "2024-02-29 12:00:00.000000",
                                 "2023-02-29 12:00:00.000000", "2024-06-15 24:00:00.000000",
                                 "2024-13-01 00:00:00.000000", "2024-06-15 10:61:00.000000"}) {
            EXPECT_EQ(diary::ReadStoredTime(text), LocalDatabase::ParseDateTime(text)) << text;
        }
    }
}

TEST(DiaryStoredTimeTest, TextOfAnotherFormFailsAsTheDatabaseFails) {
    for (const char* text : {"", "2024-06-15", "2024-06-15 08:30:00", "2024-06-15T08:30:00.000000",
                             "2024-06-15 08:30:00.00000x", "2024-06-15 08:30:00.0000000", "20a4-06-15 08:30:00.000000"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(diary::ReadStoredTime(text), foundation::LocalDatabaseError);
        EXPECT_THROW(LocalDatabase::ParseDateTime(text), foundation::LocalDatabaseError);
    }
}

} // namespace
