// Screens a look review needs that the other walks pass by: the caret of a focused empty field
// and the dialogs whose safe choice is the filled button. Pictures land in shots/look-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(LookScriptsTest, TheCaretAndTheSafeChoicesOfTheDeletionAndLeaveDialogs) {
    const auto data = std::filesystem::temp_directory_path() / ("look-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "backend");
    const auto shots = std::filesystem::current_path() / "shots" / "look-app";
    std::filesystem::remove_all(shots);
    e2e::RegisterAccount(data, "ploy.e2e@example.com", "pass1234", true);

    e2e::Played run = e2e::Play("look_safe_choices.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"look_focused_empty_field", "look_delete_account_dialog", "look_leave_code_dialog"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / (std::string(shot) + ".png"))) << shot;
    }
}

} // namespace
