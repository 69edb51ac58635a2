// The app ends while a backend call is in flight: a script that stops right after the sign-up
// tap. The exit waits for the call, so the process ends cleanly and the account is kept.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class ShutdownScriptTest : public ::testing::Test {
protected:
    ShutdownScriptTest() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data / "backend");
    }
    ~ShutdownScriptTest() override { std::filesystem::remove_all(data); }

    std::filesystem::path data = std::filesystem::temp_directory_path() / ("shutdown-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "shutdown-e2e";
};

} // namespace

TEST_F(ShutdownScriptTest, AnExitRightAfterTheSignUpTapEndsCleanlyAndKeepsTheAccount) {
    e2e::Played run = e2e::Play("register_then_exit.txt", data, shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;

    backend::EmbeddedBackend store(e2e::BackendOptions(data));
    EXPECT_TRUE(store.Auth().FindUserByEmail("ploy.register@example.com").has_value()) << run.output;
}
