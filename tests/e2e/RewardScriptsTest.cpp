// The reward screens as a person meets them in the app: signed in with the registration points,
// the catalogue opened from home, one reward's detail, and a redeem whose QR code and Code 39
// barcode are scanned off the screenshots. Pictures land in shots/rewards-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// What zbarimg reads off a picture ("QR-Code:ABC"), or "" when it reads nothing.
std::string Decode(const std::filesystem::path& picture) {
    std::string command = "zbarimg -q " + e2e::Quoted(picture.string()) + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        ::pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

TEST(RewardScriptsTest, TheCatalogueAndADetailOpenFromHome) {
    const auto data = std::filesystem::temp_directory_path() / ("rewards-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "backend");
    const auto shots = std::filesystem::current_path() / "shots" / "rewards-app";
    e2e::RegisterAccount(data, "ploy.e2e@example.com", "pass1234", true);

    e2e::Played run = e2e::Play("app_rewards.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_reward_detail.png")) << run.output;

    // Both codes of the redeemed reward must scan, from the screenshots, to the same code.
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed; the codes were not scanned";
    }
    const std::string qr = Decode(shots / "app_reward_code_qr.png");
    const std::string barcode = Decode(shots / "app_reward_code_barcode.png");
    const std::string prefix = "QR-Code:";
    ASSERT_EQ(qr.rfind(prefix, 0), 0u) << qr;
    const std::string code = qr.substr(prefix.size());
    ASSERT_EQ(code.size(), 10u) << qr;
    for (char c : code) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << qr;
    }
    EXPECT_EQ(barcode, "CODE-39:" + code);
}

} // namespace
