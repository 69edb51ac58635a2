// The reward screens as a person meets them in the app: signed in with the registration points,
// the catalogue opened from home and one reward's detail. Pictures land in shots/rewards-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(RewardScriptsTest, TheCatalogueAndADetailOpenFromHome) {
    const auto data = std::filesystem::temp_directory_path() / ("rewards-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "backend");
    const auto shots = std::filesystem::current_path() / "shots" / "rewards-app";
    e2e::RegisterAccount(data, "ploy.e2e@example.com", "pass1234", true);

    e2e::Played run = e2e::Play("app_rewards.txt", data, shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_reward_detail.png")) << run.output;
    std::filesystem::remove_all(data);
}

} // namespace
