/*
 * Checks what home code writes to the default preference store, telling a value merely held in
 * memory from one already saved. Each test writes through home code and reads back through the
 * fixture's store, then calls Reopen for a second view that shows only what has been saved.
 */
#include "foundation/providers/PodProvider.h"
#include "home/robot/ClickBonus.h"
#include "home/personalize/PersonalizePod.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/prefs/DefaultPreferencesFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using platform::prefs::Preferences;
using namespace home;

namespace {

class HomePreferencesTest : public DefaultPreferencesFixture {
protected:
    HomePreferencesTest() : DefaultPreferencesFixture("home-prefs-test") {}

    platform::runtime::Runtime runtime;
};

} // namespace

TEST_F(HomePreferencesTest, QuizFinishFlagsAreTrueOrFalseTextLeftToTheStoreToSave) {
    PersonalizePod& pod = foundation::PodProvider::Instance().Get<PersonalizePod>();
    pod.SetSaveLatestQuizFormFinish(false);
    pod.SetSaveLatestQuizTestFinish(true);
    EXPECT_EQ(store->GetString("SAVE_LATEST_QUIZ_FORM_FINISH"), "False");
    EXPECT_EQ(store->GetString("SAVE_LATEST_QUIZ_TEST_FINISH"), "True");
    EXPECT_TRUE(store->IsDirty());
    EXPECT_FALSE(Reopen()->HasKey("SAVE_LATEST_QUIZ_FORM_FINISH")) << "not saved at once";
    pod.SetSaveLatestQuizFormFinish(true);
    EXPECT_EQ(store->GetString("SAVE_LATEST_QUIZ_FORM_FINISH"), "True");
}

// CountTap advances the caller's variable and reports whether this tap earns the award: from 4990,
// the twenty taps 4991 to 5010 give true at 5000 alone.
TEST_F(HomePreferencesTest, TheFiveThousandthTapAsksForTheAwardOnce) {
    int64_t clickBonus = ClickBonus::Read();
    EXPECT_EQ(clickBonus, 0);
    store->SetInt(ClickBonus::KEY, 4990);
    clickBonus = ClickBonus::Read();
    int awards = 0;
    for (int tap = 4991; tap <= 5010; ++tap) {
        bool award = ClickBonus::CountTap(clickBonus);
        EXPECT_EQ(award, tap == 5000) << tap;
        awards += award;
    }
    EXPECT_EQ(awards, 1);
    EXPECT_EQ(clickBonus, 5010);
    EXPECT_EQ(Reopen()->GetInt(ClickBonus::KEY), 5010) << "each tap is saved at once";
    // The live store reads 0 at once while the saved copy keeps 5010, so a reset needs a later
    // save to last.
    ClickBonus::Reset();
    EXPECT_EQ(ClickBonus::Read(), 0);
    EXPECT_EQ(Reopen()->GetInt(ClickBonus::KEY), 5010) << "the reset waits for the next save";
}
