/*
 * Writes small JSON tables into a temporary folder, loads them into the localisation package and
 * checks the texts and log lines that come out. The package is one shared instance, so its tables
 * and its current variant outlive a test; TearDown puts the shipped tables and the Male variant
 * back. Tests choose a variant through LocalizeManager where the result depends on it. The last
 * test checks the shipped tables themselves.
 */
#include "FoundationFixture.h"

#include "foundation/localisation/LocalizationPackage.h"
#include "foundation/localisation/LocalizeManager.h"

#include <fstream>

using foundation::LocalizationPackage;
using foundation::LocalizeLanguageState;
using foundation::LocalizeManager;
using platform::runtime::LogLevel;

namespace {

class LocalizeTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before LoadFolder reads it.
        std::ofstream(folder.path / name) << json;
    }
    void TearDown() override {
        // Later tests see the shipped tables in the default variant.
        LocalizationPackage::Instance().LoadFolder(LocalizationPackage::DefaultFolder());
        LocalizationPackage::Instance().SetCurrentLanguage("Male");
    }
    TempFolder folder;
};

} // namespace

TEST_F(LocalizeTest, TheCurrentVariantIsUsedAndBothKindsOfNewLineBecomeLineBreaks) {
    // The raw string passes backslashes through untouched. JSON therefore reads the Male text as a
    // backslash followed by an n, and the Female text as a real line break; both lookups have to
    // give the real one.
    Write("a.json", R"({"hello": {"Male": "สวัสดีครับ", "Female": "สวัสดีค่ะ"},
                       "two_lines": {"Male": "บรรทัดแรก\\nบรรทัดสอง", "Female": "บรรทัดแรก\nบรรทัดสอง"}})");
    ASSERT_EQ(LocalizationPackage::Instance().LoadFolder(folder.path), 2u);
    LocalizeManager::ChangeLocalizeLanguage(LocalizeLanguageState::Male);
    EXPECT_EQ(LocalizeManager::GetLocalize("hello"), "สวัสดีครับ");
    EXPECT_EQ(LocalizeManager::GetLocalize("two_lines"), "บรรทัดแรก\nบรรทัดสอง");
    // Capturing starts after the switch to Male, so the line found below comes from the switch to
    // Female.
    LogCapture log;
    LocalizeManager::ChangeLocalizeLanguage(LocalizeLanguageState::Female);
    EXPECT_TRUE(log.HasExactly("Female", LogLevel::Info));
    EXPECT_EQ(LocalizeManager::GetLocalize("hello"), "สวัสดีค่ะ");
    EXPECT_EQ(LocalizeManager::GetLocalize("two_lines"), "บรรทัดแรก\nบรรทัดสอง");
}

TEST_F(LocalizeTest, AMissingKeyShowsTheKeyAndIsLoggedOnce) {
    Write("a.json", R"({"only_male": {"Male": "มีแค่ผู้ชาย"}})");
    LocalizationPackage::Instance().LoadFolder(folder.path);
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LocalizeManager::GetLocalize("no_such_key"), "no_such_key");
    }
    EXPECT_EQ(log.Count("\"no_such_key\"", LogLevel::Warning), 1u);
    LocalizeManager::ChangeLocalizeLanguage(LocalizeLanguageState::Female);
    // A key that lacks the current variant gives the key itself and does not borrow the Male text.
    EXPECT_EQ(LocalizeManager::GetLocalize("only_male"), "only_male");
    EXPECT_EQ(log.Count("no Female text for the key \"only_male\"", LogLevel::Warning), 1u);
}

TEST_F(LocalizeTest, EveryFileOfTheFolderIsMergedAndAKeyDefinedTwiceIsLogged) {
    // Each entry has the same text in both variants, so the lookups below do not depend on which
    // one is current.
    Write("accounts.json", R"({"shared": {"Male": "จากบัญชี", "Female": "จากบัญชี"}, "login": {"Male": "เข้า", "Female": "เข้า"}})");
    Write("diary.json", R"({"shared": {"Male": "จากไดอารี่", "Female": "จากไดอารี่"}, "mood": {"Male": "อารมณ์", "Female": "อารมณ์"}})");
    Write("broken.json", R"({"oops": )");
    // The content is well formed, so only the file's name can be the reason for leaving it out.
    Write("notes.txt", R"({"ignored": {"Male": "x"}})");
    LogCapture log;
    // Counts distinct keys: shared, login and mood make 3, with shared counted once. The broken
    // file adds nothing and does not keep diary.json from loading.
    EXPECT_EQ(LocalizationPackage::Instance().LoadFolder(folder.path), 3u);
    // The first definition wins, and accounts.json is read before diary.json.
    EXPECT_EQ(LocalizeManager::GetLocalize("shared"), "จากบัญชี");
    EXPECT_EQ(LocalizeManager::GetLocalize("mood"), "อารมณ์");
    EXPECT_EQ(log.Count("\"shared\" is defined in accounts.json and in diary.json", LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count("broken.json is not valid JSON", LogLevel::Error), 1u);
    EXPECT_FALSE(LocalizationPackage::Instance().HasKey("ignored"));
}

TEST_F(LocalizeTest, TheShippedTablesHoldEveryFoundationKeyInBothVariants) {
    LogCapture log;
    LocalizationPackage::Instance().LoadFolder(LocalizationPackage::DefaultFolder());
    EXPECT_EQ(log.Count("Localisation:"), 0u) << "the shipped tables load without complaint";
    const char* keys[] = {
        "app_update_title", "app_update_desc", "app_update_button", "server_maintenance_title",
        "server_maintenance_button", "error_something_wrong_title", "error_something_wrong_description",
        "error_confirm", "error_retry", "error_cancel", "error_reward_not_available",
        "error_invalid_redeem_condition", "error_invalid_point_condition", "error_verify_login", "error_login_fail",
        "alert_dialog_yes", "alert_dialog_no", "alert_dialog_confirm",
    };
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        for (auto state : {LocalizeLanguageState::Male, LocalizeLanguageState::Female}) {
            LocalizeManager::ChangeLocalizeLanguage(state);
            std::string text = LocalizeManager::GetLocalize(key);
            // A missing text comes back as the key, so a result that differs from the key shows
            // that the variant has one.
            EXPECT_NE(text, key);
            EXPECT_FALSE(text.empty());
        }
    }
    LocalizeManager::ChangeLocalizeLanguage(LocalizeLanguageState::Male);
    // Looks for the Thai polite particle of each speaker, which a table with one text copied into
    // both variants would fail.
    EXPECT_NE(LocalizeManager::GetLocalize("error_something_wrong_description").find("ครับ"), std::string::npos);
    LocalizeManager::ChangeLocalizeLanguage(LocalizeLanguageState::Female);
    EXPECT_NE(LocalizeManager::GetLocalize("error_something_wrong_description").find("คะ"), std::string::npos);
}
