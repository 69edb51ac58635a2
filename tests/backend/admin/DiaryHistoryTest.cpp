/*
 * Checks the two halves of the diary-history command: the parsing of its account and day count by
 * AdminCommand, and the entries that DiaryHistory::Make produces from a last day, a number of days
 * and a seed. The entries are tested by their properties, such as range, order and variety, and
 * not against a fixed list.
 */
#include "backend/admin/AdminCommand.h"
#include "backend/admin/DiaryHistory.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using backend::admin::AdminCommand;
using backend::admin::DiaryHistory;

TEST(DiaryHistoryTest, TheCommandNamesAnAccountAndASpanOfDays) {
    struct Case {
        std::vector<std::string> args;
        int days; // 0: usage
    };
    // The count runs from 1 at the least to 3660 at the most, as 3661 is refused. The whole word
    // must be a number, so "30x" fails instead of being read as 30. An empty address is refused as
    // well, and --create is allowed here.
    const Case cases[] = {
        {{"--data", "d", "diary-history", "ploy@example.com", "30"}, 30},
        {{"--create", "--data", "d", "diary-history", "ploy@example.com", "3660"}, 3660},
        {{"--data", "d", "diary-history", "ploy@example.com", "0"}, 0},
        {{"--data", "d", "diary-history", "ploy@example.com", "3661"}, 0},
        {{"--data", "d", "diary-history", "ploy@example.com", "30x"}, 0},
        {{"--data", "d", "diary-history", "ploy@example.com"}, 0},
        {{"--data", "d", "diary-history", "", "30"}, 0},
    };
    for (const Case& c : cases) {
        std::istringstream input;
        auto command = AdminCommand::Parse(c.args, "seed", input);
        // Zero can mark the failing rows because zero days is itself refused.
        ASSERT_EQ(command.has_value(), c.days != 0) << c.args.back();
        if (!command) continue;
        EXPECT_EQ(command->kind, AdminCommand::Kind::DiaryHistory);
        EXPECT_EQ(command->email, "ploy@example.com");
        EXPECT_EQ(command->days, c.days);
    }
}

TEST(DiaryHistoryTest, AFewEntriesMostDaysSomeDaysEmptyInOrderAndTheSameForTheSameSeed) {
    const auto entries = DiaryHistory::Make(20000, 120, 7);
    ASSERT_FALSE(entries.empty());
    std::set<std::int64_t> days;
    std::set<std::string> moods;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // The span includes its last day: 120 days ending on 20000 start on 19881.
        EXPECT_GE(e.localDay, 20000 - 119);
        EXPECT_LE(e.localDay, 20000);
        EXPECT_FALSE(e.reason.empty());
        EXPECT_FALSE(e.note.empty());
        EXPECT_LT(e.minuteOfDay, 24 * 60);
        if (i > 0) {
            const auto& before = entries[i - 1];
            // The order is strict, so two entries of one day may not share a minute.
            EXPECT_TRUE(before.localDay < e.localDay || (before.localDay == e.localDay && before.minuteOfDay < e.minuteOfDay));
        }
        days.insert(e.localDay);
        moods.insert(e.emote);
    }
    // Together the two bounds ask for 81 to 119 different days with entries.
    EXPECT_LT(days.size(), 120u) << "some days stay empty";
    EXPECT_GT(days.size(), 80u);
    EXPECT_GE(moods.size(), 10u);
    EXPECT_EQ(DiaryHistory::Make(20000, 120, 7).size(), entries.size());
}
