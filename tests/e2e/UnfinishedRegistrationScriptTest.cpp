// The two ways a registration can stop half done, each finished by the next e-mail sign-in on the
// app itself: an account without its user record goes on through the form to its record and
// award, and a record without its award gets the award, once.

#include "AccountState.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* EMAIL = "ploy.register@example.com";   // as the scripts type it
constexpr const char* PASSWORD = "pass1234";

class UnfinishedRegistrationScriptTest : public ::testing::Test {
protected:
    UnfinishedRegistrationScriptTest() { std::filesystem::remove_all(data); }
    ~UnfinishedRegistrationScriptTest() override { std::filesystem::remove_all(data); }

    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("unfinished-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "unfinished-e2e";
};

} // namespace

TEST_F(UnfinishedRegistrationScriptTest, AnAccountWithoutItsRecordIsFinishedThroughTheFormAtTheNextSignIn) {
    {
        backend::EmbeddedBackend store(e2e::BackendOptions(data));
        store.Auth().CreateUserWithEmailAndPassword(EMAIL, PASSWORD);
    }
    ASSERT_FALSE(e2e::ReadAccount(data, EMAIL).hasRecord);

    e2e::Played run = e2e::Play("login_finish_registration.txt", data, shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    e2e::AccountState after = e2e::ReadAccount(data, EMAIL);
    EXPECT_TRUE(after.Complete()) << run.output;
    EXPECT_EQ(after.point, 50);
}

TEST_F(UnfinishedRegistrationScriptTest, ARecordWithoutItsAwardGetsItOnceAtTheNextSignIn) {
    e2e::RegisterAccount(data, EMAIL, PASSWORD, false);
    ASSERT_FALSE(e2e::ReadAccount(data, EMAIL).hasAward);

    e2e::Played run = e2e::Play("login_finish_award.txt", data, shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    e2e::AccountState after = e2e::ReadAccount(data, EMAIL);
    EXPECT_TRUE(after.Complete()) << run.output;
    EXPECT_EQ(after.point, 50);
}
