/*
 * Checks the bool, string and date helpers that work on the default preferences store. The
 * fixture's store is the one they read and write, while Reopen() loads the saved data afresh, so a
 * value seen through it has really been written out. The bool and string setters save at once; a
 * date waits for store->Save().
 */
#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/DefaultPreferencesFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using foundation::DateTimeExtension;
using foundation::PreferencesExtension;
using platform::prefs::Preferences;

namespace {

class PreferencesExtensionTest : public DefaultPreferencesFixture {
protected:
    PreferencesExtensionTest() : DefaultPreferencesFixture("prefs-ext-test") {}
};

} // namespace

TEST_F(PreferencesExtensionTest, BoolsAreOneOrZeroAndSavedAtOnce) {
    EXPECT_FALSE(PreferencesExtension::GetBool("IsLogin"));
    // Only the integer 1 counts as true: 2 reads as false, and so does the string "1", which is
    // not converted.
    store->SetInt("odd", 2);
    EXPECT_FALSE(PreferencesExtension::GetBool("odd"));
    store->SetString("text", "1");
    EXPECT_FALSE(PreferencesExtension::GetBool("text"));
    PreferencesExtension::SetBool("IsLogin", true);
    EXPECT_TRUE(PreferencesExtension::GetBool("IsLogin"));
    EXPECT_EQ(Reopen()->GetInt("IsLogin"), 1);
    PreferencesExtension::SetBool("IsLogin", false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Reopen()->GetInt("IsLogin", -1), 0);
}

TEST_F(PreferencesExtensionTest, StringsAreEmptyWhenAbsentAndSavedAtOnce) {
    EXPECT_EQ(PreferencesExtension::GetString("AppleUserId"), "");
    PreferencesExtension::SetString("AppleUserId", "001234.abc");
    EXPECT_EQ(PreferencesExtension::GetString("AppleUserId"), "001234.abc");
    EXPECT_EQ(Reopen()->GetString("AppleUserId"), "001234.abc");
}

TEST_F(PreferencesExtensionTest, DatesReadBackAndUnreadableOnesAreAbsent) {
    auto when = DateTimeExtension::MakeDateTime(2024, 3, 9, 23, 30, 15);
    PreferencesExtension::SetDateTime("botAskMoreMoodDateTime", when);
    EXPECT_TRUE(store->IsDirty()) << "left to the store to save";
    EXPECT_EQ(PreferencesExtension::GetDateTime("botAskMoreMoodDateTime"), when);
    store->Save();
    EXPECT_EQ(Reopen()->GetString("botAskMoreMoodDateTime"), "2024-03-09T23:30:15");

    EXPECT_EQ(PreferencesExtension::GetDateTime("never"), std::nullopt);
    // A text another device format wrote (US and Thai Buddhist-era forms) is absent, not a crash.
    std::vector<std::string> warnings;
    // The sink writes to a local vector through a reference, so the previous sink has to be put
    // back before the test ends.
    auto previous = platform::runtime::Log::SetSink([&](platform::runtime::LogLevel level, const std::string& line) {
        if (level == platform::runtime::LogLevel::Warning) warnings.push_back(line);
    });
    for (const char* text : {"3/9/2024 11:30:15 PM", "9/3/2567 23:30:15", "garbage"}) {
        store->SetString("SAVE_PERSONALIZE_OPEN_ADVICE", text);
        EXPECT_EQ(PreferencesExtension::GetDateTime("SAVE_PERSONALIZE_OPEN_ADVICE"), std::nullopt) << text;
    }
    platform::runtime::Log::SetSink(previous);
    // One warning for each of the three texts.
    EXPECT_EQ(warnings.size(), 3u) << "an unreadable date is logged";
}
