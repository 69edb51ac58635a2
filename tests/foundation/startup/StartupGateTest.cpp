/*
 * Boots the app under chosen remote settings and checks where start-up ends: in the login scene,
 * at the update dialog or at the maintenance dialog. The helpers that turn a version into a number
 * and compare such numbers are tested first on their own, since the update gate rests on them. A
 * gate test usually puts its values in force with Activate, runs Boot, then reads or presses the
 * dialog through DialogProbe. WaitForMainsFetch lets the fetch begun by that boot finish before
 * the test moves on.
 */
#include "DialogProbe.h"
#include "StartupFixture.h"

#include "foundation/connection/RemoteConfigService.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/startup/AppVersionUtil.h"

#include <chrono>
#include <stdexcept>

using accounts::testing::LogLines;
using foundation::AppVersionUtil;
using foundation::LocalizeManager;

namespace {

std::string L(const std::string& key) {
    return LocalizeManager::GetLocalize(key);
}

class StartupGateTest : public StartupFixture {};

enum class Outcome { LoginScene, UpdateDialog, MaintenanceDialog };

// One boot of the table test: the version the app claims to have, the remote values in force, and
// where start-up must end.
struct GateCase {
    const char* name;
    const char* version;
    const char* overrideJson;
    Outcome outcome;
};

} // namespace

TEST(AppVersionUtilTest, JoinsThePartsWithTwoDigitsAfterTheFirstAndNeverOverflows) {
    struct Case {
        const char* version;
        const char* number;
    } cases[] = {
        {"1.2.3", "10203"},
        {"1.10.0", "11000"},
        {"2.0", "200"},
        {"3", "3"},
        {"1.2.100", "102100"},
        {"1.02.3", "10203"},
        {"10.0.1", "100001"},
        // Far past 64 bits: digits, not an integer type.
        {"1.2.3.4.5.6.7.8.9.10.11.12", "1020304050607080910111 2"},
    };
    for (const Case& c : cases) {
        std::string expected = c.number;
        // The longest expected number is written with a blank in it, which has to go before the
        // comparison.
        std::erase(expected, ' ');
        EXPECT_EQ(AppVersionUtil::VersionNumber(c.version), expected) << c.version;
    }
    // Each part must be a non-empty run of digits. Signs and leading blanks are listed because
    // common integer parsers accept them.
    for (const char* bad : {"", "1..2", "1.2.", ".1", "1.2a", "-1.2", " 1.2", "1.+2", "v1"}) {
        EXPECT_THROW(AppVersionUtil::VersionNumber(bad), std::invalid_argument) << "\"" << bad << "\"";
    }

    struct Order {
        const char* a;
        const char* b;
        int expected;
    } orders[] = {
        {"102", "10203", -1}, {"10203", "10203", 0}, {"10204", "10203", 1}, {"0010203", "10203", 0},
        {"0", "0000", 0},     {"99999999999999999999999", "100000000000000000000000", -1},
        {"102030405060708091011120", "102030405060708091011119", 1},
    };
    // Leading zeros carry no weight, so 0010203 equals 10203. Length then outranks the digits: the
    // run of nines is below the longer number that starts with 1.
    for (const Order& o : orders) {
        EXPECT_EQ(AppVersionUtil::CompareDecimal(o.a, o.b), o.expected) << o.a << " vs " << o.b;
    }
}

TEST_F(StartupGateTest, EachGateStopsStartUpAndNeitherShowsWhenTheValuesPass) {
    // Only a requirement above the app's own number asks for an update. Version 1.2 becomes 102
    // and falls below 10203. The version with eleven parts becomes 102030405060708091011, just one
    // below the requirement ending in 012. A requirement such as "1.3.0" is not a plain number and
    // is passed over.
    const GateCase cases[] = {
        {"no requirement", "1.2.3", R"({"app_version": ""})", Outcome::LoginScene},
        {"equal numbers pass", "1.2.3", R"({"app_version": "10203"})", Outcome::LoginScene},
        {"higher requirement", "1.2.3", R"({"app_version": "10204"})", Outcome::UpdateDialog},
        {"update wins over maintenance", "1.2.3", R"({"app_version": "10204", "is_server_maintenance": "true"})",
         Outcome::UpdateDialog},
        {"fewer parts compare by number", "1.2", R"({"app_version": "10203"})", Outcome::UpdateDialog},
        {"1.10.0 is 11000", "1.10.0", R"({"app_version": "11000"})", Outcome::LoginScene},
        {"many parts pass", "1.2.3.4.5.6.7.8.9.10.11", R"({"app_version": "10203040506070809101"})",
         Outcome::LoginScene},
        {"many parts below", "1.2.3.4.5.6.7.8.9.10.11", R"({"app_version": "102030405060708091012"})",
         Outcome::UpdateDialog},
        {"maintenance", "1.2.3", R"({"app_version": "", "is_server_maintenance": "true"})", Outcome::MaintenanceDialog},
        {"maintenance off", "1.2.3", R"({"is_server_maintenance": "false"})", Outcome::LoginScene},
        {"unreadable requirement passes", "1.2.3", R"({"app_version": "1.3.0", "is_server_maintenance": "false"})",
         Outcome::LoginScene},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Version and remote values must both be set before Boot, as the gates read them during
        // start-up.
        runtime.App().SetVersion(c.version);
        Activate(c.overrideJson);
        LogLines log;
        Boot();
        std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
        switch (c.outcome) {
        case Outcome::LoginScene:
            EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene");
            EXPECT_TRUE(dialogs.empty());
            break;
        case Outcome::UpdateDialog:
            EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "BootScene");
            // Also holds for the case that sets maintenance as well: start-up stops at the first
            // gate, so a second dialog never appears on top.
            ASSERT_EQ(dialogs.size(), 1u) << "only the update dialog";
            EXPECT_FALSE(dialogs[0].isError);
            EXPECT_EQ(dialogs[0].title, L("app_update_title"));
            EXPECT_EQ(dialogs[0].message, L("app_update_desc"));
            EXPECT_EQ(dialogs[0].buttons, std::vector<std::string>{L("app_update_button")});
            EXPECT_TRUE(log.Contains("start-up stops at the update dialog"));
            break;
        case Outcome::MaintenanceDialog:
            EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "BootScene");
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0].title, L("server_maintenance_title"));
            // This case sets no server_maintenance_text, so the default text is expected. Title
            // and button are looked up by key, the message is not.
            EXPECT_EQ(dialogs[0].message,
                      "ขณะนี้ระบบกำลังปรับปรุงเพื่อให้บริการได้ดียิ่งขึ้น กรุณากลับมาใหม่อีกครั้งในภายหลังนะ")
                << "the stored text, not localised";
            EXPECT_EQ(dialogs[0].buttons, std::vector<std::string>{L("server_maintenance_button")});
            EXPECT_TRUE(log.Contains("start-up stops at the maintenance dialog"));
            break;
        }
        // A fetch still running could otherwise overlap with the values that the next round
        // activates.
        WaitForMainsFetch(log);
        // Wait out the stopped start-up's dialog before the next boot replaces the scene.
        runtime.AdvanceMillis(100);
    }
    // The quit count adds up over the whole table, so a single zero covers every case.
    EXPECT_EQ(runtime.App().QuitCount(), 0) << "nothing quits before a button is pressed";
}

TEST_F(StartupGateTest, TheUpdateButtonOpensTheStoreAddressOfThePressThenQuits) {
    Activate(R"({"app_version": "99999", "store_url": "https://example.org/old"})");
    LogLines log;
    Boot();
    WaitForMainsFetch(log);
    // The address changes while the dialog is already open. Expecting the new one shows that it is
    // read at the press, not when the dialog is built.
    Activate(R"({"app_version": "99999", "store_url": "https://example.org/new"})");
    ASSERT_TRUE(DialogProbe::Press(runtime, L("app_update_button")));
    EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/new"});
    EXPECT_TRUE(runtime.App().QuitRequested());
}

TEST_F(StartupGateTest, AStoreAddressThatIsNotWebOrTelephoneIsNeverOpened) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "sh -c 'rm -rf ~'", ""}) {
        // The address is pasted into the JSON without escaping, so entries in this list must not
        // contain double quotes or backslashes.
        Activate(std::string(R"({"app_version": "99999", "store_url": ")") + address + "\"}");
        LogLines log;
        Boot();
        WaitForMainsFetch(log);
        ASSERT_TRUE(DialogProbe::Press(runtime, L("app_update_button"))) << address;
        runtime.AdvanceMillis(300);
    }
    EXPECT_TRUE(launched.empty());
    // Four addresses, four boots and four presses: each press quits although nothing was opened.
    EXPECT_EQ(runtime.App().QuitCount(), 4) << "the app still quits";
}

TEST_F(StartupGateTest, TheMaintenanceButtonQuitsWithoutOpeningAnything) {
    Activate(R"({"is_server_maintenance": "true", "server_maintenance_text": "ปิดปรับปรุงถึง 18:00 น. <b>ขอบคุณ</b>"})");
    Boot();
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    // The stored text reaches the dialog unchanged, with its markup neither removed nor escaped.
    EXPECT_EQ(DialogProbe::Dialogs(runtime)[0].message, "ปิดปรับปรุงถึง 18:00 น. <b>ขอบคุณ</b>");
    ASSERT_TRUE(DialogProbe::Press(runtime, L("server_maintenance_button")));
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(runtime.App().QuitRequested());
}

TEST_F(StartupGateTest, TheFirstStartBeforeAnyActivationPassesAndActivatesForTheNext) {
    // Written but never fetched: this start reads the defaults in force.
    std::ofstream(folder / "backend" / "remote_config_override.json") << R"({"app_version": "99999"})";
    // Main's fetch is held back so that it cannot win the race against the gate's first read.
    embedded->Faults().Set("remoteConfig", {std::chrono::milliseconds(3000), 0, ""});
    LogLines log;
    Boot();
    // The requirement of 99999 exists only in the file so far, so this start sees no reason to
    // stop.
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene");
    // The delayed fetch completes here and puts the values from the file in force, too late for
    // the gate that has already passed.
    WaitForMainsFetch(log);
    // Lifted before the second boot, whose own fetch would otherwise be held back as well.
    embedded->Faults().Clear("remoteConfig");
    EXPECT_EQ(foundation::RemoteConfigService().GetString("app_version"), "99999");
    Boot();
    // The second start reads the values activated during the first one and stops at the gate.
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "BootScene");
    EXPECT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
}

TEST_F(StartupGateTest, AnUnreadableOwnVersionPassesTheGateAndSaysSo) {
    // The suffix makes the version unreadable as a number. The gate must then log the problem and
    // let start-up continue, because an uncaught exception would end it for a reason the user
    // cannot change.
    runtime.App().SetVersion("1.2-beta");
    Activate(R"({"app_version": "10203"})");
    LogLines log;
    Boot();
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene");
    EXPECT_TRUE(log.Contains("the app's version cannot be read"));
}
