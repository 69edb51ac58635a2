/*
 * Checks how command line arguments become launch options for the window and the headless form,
 * and which combinations are refused with a message. The cases go through a local Parse helper, so
 * they list only the arguments a user would type.
 */
#include "platform/driver/LaunchOptions.h"

#include <gtest/gtest.h>

#include <vector>

using platform::driver::LaunchOptions;

namespace {

std::optional<LaunchOptions> Parse(std::vector<const char*> args, std::string* error = nullptr) {
    // The first element of argv is the program's name, so one is put in front: {"--frames", "0"}
    // is parsed with a count of 3.
    args.insert(args.begin(), "app");
    return LaunchOptions::Parse(static_cast<int>(args.size()), args.data(), error);
}

} // namespace

TEST(LaunchOptionsTest, ReadsTheWindowAndHeadlessForms) {
    auto window = Parse({"--data", "/tmp/d", "--frames", "30"});
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->headless);
    EXPECT_EQ(window->dataFolder, "/tmp/d");
    EXPECT_EQ(window->frames, 30);

    auto headless = Parse({"--headless", "--script", "s.txt", "--shots", "out"});
    ASSERT_TRUE(headless);
    EXPECT_TRUE(headless->headless);
    EXPECT_EQ(headless->scriptPath, "s.txt");
    EXPECT_EQ(headless->shotsFolder, "out");
    EXPECT_TRUE(Parse({"--help"})->help);
}

TEST(LaunchOptionsTest, RefusesIncompleteOrUnknownOptions) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // Headless mode needs both the script and the shots folder, and these two are refused without
    // --headless. A frame count of 0 is refused like a word.
    const std::vector<Case> cases{
        {{"--headless"}, "--headless needs --script FILE and --shots DIR"},
        {{"--headless", "--script", "s.txt"}, "--headless needs"},
        {{"--script", "s.txt", "--shots", "out"}, "belong to --headless"},
        {{"--shots"}, "--shots needs a folder"},
        {{"--frames", "0"}, "positive number"},
        {{"--frames", "ten"}, "positive number"},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
