/*
 * Exercises the table of logins in the local database and the pod's answer, drawn from it, to
 * whether an account has yet to log in today. Each save adds a row, and only rows of the signed-in
 * account dated today by the device clock make the answer false. The tests work through the pod,
 * through the repository and with plain SQL on the same table.
 */
#include "AccountsFixture.h"

#include "accounts/record/LoginTimeRepository.h"

namespace accounts::testing {
namespace {

class LoginTimeTest : public AccountsFixture {
protected:
    LoginTimeRepository& Logins() { return foundation::RepositoryProvider::Instance().Get<LoginTimeRepository>(); }
    foundation::LocalDatabase& DB() { return foundation::DataBaseManager::Instance().DB(); }
    // The frames of one virtual hour each.
    void AdvanceHours(int hours) {
        // One step now lasts an hour, so 13 steps carry the clock from 10:00 to 23:00. The default
        // is put back at the end, or later frames of the same test would jump an hour each.
        runtime.SetFixedFrameSeconds(3600);
        runtime.Step(hours);
        runtime.SetFixedFrameSeconds(platform::runtime::Runtime::DEFAULT_FRAME_SECONDS);
    }
};

TEST_F(LoginTimeTest, TheFirstLoginOfTheDayAcrossTwoDays) {
    const std::string uid = SignedInUser();   // 10:00
    EXPECT_TRUE(Result(Pod().IsLoginFirstOfDay())) << "a fresh install";
    ASSERT_FALSE(Await(Pod().SaveLogin()).error);
    EXPECT_FALSE(Result(Pod().IsLoginFirstOfDay()));

    AdvanceHours(13);   // 23:00 the same day
    EXPECT_FALSE(Result(Pod().IsLoginFirstOfDay()));
    ASSERT_FALSE(Await(Pod().SaveLogin()).error);

    AdvanceHours(2);    // 01:00 the next day
    EXPECT_TRUE(Result(Pod().IsLoginFirstOfDay())) << "yesterday's rows do not count";
    ASSERT_FALSE(Await(Pod().SaveLogin()).error);
    EXPECT_FALSE(Result(Pod().IsLoginFirstOfDay()));
    // Three saves give three rows, so neither asking the question five times nor the change of day
    // added or removed one.
    EXPECT_EQ(Result(Logins().GetLoginDatabase(uid, true)).size(), 3u) << "rows are only ever added";
}

TEST_F(LoginTimeTest, RowsOfOtherAccountsStayAndANonFetchingReadGivesTheListReadLast) {
    Result(Logins().SaveLoginTime("user-a"));
    Result(Logins().SaveLoginTime("user-a"));
    Result(Logins().SaveLoginTime("user-b"));
    EXPECT_EQ(Result(Logins().GetLoginDatabase("user-a", true)).size(), 2u);
    // With false, the list read last comes back whatever account is named: user-a's two rows
    // answer for user-b. A caller that needs one account's rows has to pass true.
    auto cached = Result(Logins().GetLoginDatabase("user-b", false));
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached.front().userId, "user-a");
    EXPECT_EQ(Result(Logins().GetLoginDatabase("user-b", true)).size(), 1u);
}

TEST_F(LoginTimeTest, ALoginSavedBeforeAnyReadOnAFreshInstallIsKept) {
    // No read comes first, so a save must not count on one to prepare the table.
    ASSERT_FALSE(Await(Logins().SaveLoginTime("user-a")).error);
    EXPECT_EQ(Result(Logins().GetLoginDatabase("user-a", true)).size(), 1u);
}

TEST_F(LoginTimeTest, AnUnreadableTableIsSetAsideWithItsRowsNotDropped) {
    const std::string uid = SignedInUser();
    // A table of another shape whose date column takes numbers too: one row the record cannot
    // read among readable rows of this account (an hour ago, today) and of another.
    DB().Execute("CREATE TABLE UserLogin (userId TEXT, loginDateTime INTEGER)");
    // With the clock at 10:00 this is 09:00 of the same day, so the row counts as a login today.
    const std::string anHourAgo =
        foundation::LocalDatabase::DateTimeText(foundation::DeviceClock::UtcNow() - std::chrono::hours(1));
    // SQLite's column type is only a preference: this number is stored as a number, while the date
    // texts below stay text in the same INTEGER column.
    DB().Execute("INSERT INTO UserLogin (userId, loginDateTime) VALUES (?, ?)", {uid, std::int64_t{638000000000000000}});
    DB().Execute("INSERT INTO UserLogin (userId, loginDateTime) VALUES (?, ?)", {uid, anHourAgo});
    DB().Execute("INSERT INTO UserLogin (userId, loginDateTime) VALUES (?, ?)", {std::string("user-b"), anHourAgo});
    // Must exist before the question below, whose read of the table is what sets it aside and logs
    // the counts.
    LogLines log;

    EXPECT_FALSE(Result(Pod().IsLoginFirstOfDay())) << "today's readable row came back";

    auto aside = DB().QueryRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'UserLogin_broken_%'");
    ASSERT_EQ(aside.size(), 1u);
    const std::string asideName = aside.front().Text("name");
    EXPECT_EQ(DB().QueryRows("SELECT * FROM " + asideName).size(), 3u) << "the old rows are kept";
    EXPECT_TRUE(log.Contains("2 of 3 rows were copied into a new table; 1 could not be read; the old rows are kept in " +
                             asideName));
    // Of the three rows one is unreadable and one is user-b's, which leaves a single row here.
    auto own = Result(Logins().GetLoginDatabase(uid, true));
    ASSERT_EQ(own.size(), 1u) << "the unreadable row is absent";
    EXPECT_EQ(foundation::LocalDatabase::DateTimeText(own.front().loginDateTime), anHourAgo);
    EXPECT_EQ(Result(Logins().GetLoginDatabase("user-b", true)).size(), 1u) << "other accounts' rows came back too";

    ASSERT_FALSE(Await(Pod().SaveLogin()).error);
    EXPECT_EQ(Result(Logins().GetLoginDatabase(uid, true)).size(), 2u) << "the new table works";
}

TEST_F(LoginTimeTest, TheTestNeedsASignedInAccount) {
    // Nobody is signed in, so the outcome carries an error instead of a yes or no.
    Outcome<bool> outcome = Await(Pod().IsLoginFirstOfDay());
    EXPECT_TRUE(outcome.error);
}

} // namespace
} // namespace accounts::testing
