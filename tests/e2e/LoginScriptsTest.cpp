// The login scene a person meets, played by the headless driver on the app itself: a new device
// on the sign-in panel, an e-mail sign-in of a registered user into "HomeScene", and the next
// start signing that user in automatically. The account is made beforehand through the embedded
// backend in the same data folder. Pictures land in shots/login-e2e/ under the working folder.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using e2e::Play;
using e2e::Played;
using e2e::RegisterAccount;

class LoginScriptsTest : public ::testing::Test {
protected:
    std::filesystem::path DataFolder(const std::string& name) {
        auto dir = root / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "backend");
        return dir;
    }
    ~LoginScriptsTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("login-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "login-e2e";
};

} // namespace

TEST_F(LoginScriptsTest, ANewDeviceStartsOnTheUsableSignInPanel) {
    Played run = Play("login_new_device.txt", DataFolder("new"), shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "login_new_device.png")) << run.output;
}

TEST_F(LoginScriptsTest, ARegisteredUserSignsInByEmailAndTheNextStartSignsInAutomatically) {
    auto data = DataFolder("registered");
    // A complete registration, award and all: the sign-in has nothing to finish.
    RegisterAccount(data, "ploy.e2e@example.com", "pass1234", true);

    Played signIn = Play("login_email_sign_in.txt", data, shots);
    ASSERT_EQ(signIn.exitCode, 0) << signIn.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "home_after_email_sign_in.png")) << signIn.output;

    Played next = Play("login_auto_sign_in.txt", data, shots);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "home_after_auto_sign_in.png")) << next.output;
}

TEST_F(LoginScriptsTest, AnUnreadableUserRecordEndsInTheErrorDialogAndBackOnThePanel) {
    auto data = DataFolder("unreadable");
    const std::string uid = RegisterAccount(data, "ploy.e2e@example.com", "pass1234");
    ASSERT_FALSE(uid.empty());
    e2e::OverwriteFields(data, "users/" + uid, {{"nickName", platform::backend::Value(int64_t{5})}});

    Played run = Play("login_unreadable_record.txt", data, shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "login_unreadable_record_error.png")) << run.output;
}
