#include "backend/admin/AdminCommand.h"

#include <gtest/gtest.h>

#include <sstream>

using backend::admin::AdminCommand;
using Kind = AdminCommand::Kind;

TEST(AdminCommandTest, SetPasswordTakesTheNewPasswordFromStandardInputOrTheOldArgument) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        std::optional<std::string> newPassword;   // nullopt: usage
    };
    const Case cases[] = {
        {"stdin", {"--data", "d", "set-password", "T"}, "secret line\nnext\n", "secret line"},
        {"stdin with -", {"--data", "d", "set-password", "T", "-"}, "\u0e01\u0e02 pass\r\n", "\u0e01\u0e02 pass"},
        {"stdin without newline", {"--data", "d", "set-password", "T"}, "last", "last"},
        {"empty line", {"--data", "d", "set-password", "T"}, "\n", ""},
        {"argument, kept for old scripts", {"set-password", "T", "pw-arg", "--data", "d"}, "unread\n", "pw-arg"},
        {"nothing on stdin", {"--data", "d", "set-password", "T"}, "", std::nullopt},
        {"no token", {"--data", "d", "set-password"}, "x\n", std::nullopt},
        {"too many words", {"--data", "d", "set-password", "T", "a", "b"}, "", std::nullopt},
        {"no data folder", {"set-password", "T"}, "x\n", std::nullopt},
    };
    for (const auto& c : cases) {
        std::istringstream input(c.input);
        auto command = AdminCommand::Parse(c.args, "seed-default", input);
        ASSERT_EQ(command.has_value(), c.newPassword.has_value()) << c.name;
        if (!command) continue;
        EXPECT_EQ(command->kind, Kind::SetPassword) << c.name;
        EXPECT_EQ(command->resetToken, "T") << c.name;
        EXPECT_EQ(command->newPassword, *c.newPassword) << c.name;
        EXPECT_EQ(command->dataFolder, "d") << c.name;
    }
}

TEST(AdminCommandTest, OutboxAndSeedTakeNoWords) {
    std::istringstream input;
    auto outbox = AdminCommand::Parse({"--data", "d", "outbox"}, "seed-default", input);
    ASSERT_TRUE(outbox.has_value());
    EXPECT_EQ(outbox->kind, Kind::Outbox);
    EXPECT_EQ(outbox->seedFolder, "seed-default");
    auto seed = AdminCommand::Parse({"--seed", "s", "--data", "d", "seed"}, "seed-default", input);
    ASSERT_TRUE(seed.has_value());
    EXPECT_EQ(seed->kind, Kind::Seed);
    EXPECT_EQ(seed->seedFolder, "s");
    for (std::vector<std::string> bad : {std::vector<std::string>{"--data", "d"}, {"--data", "d", "outbox", "x"},
                                         {"--data", "d", "frobnicate"}, {"outbox", "--data"}}) {
        EXPECT_FALSE(AdminCommand::Parse(bad, "seed-default", input).has_value()) << bad.back();
    }
}
