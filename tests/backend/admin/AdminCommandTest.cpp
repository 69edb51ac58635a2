/*
 * Feeds word lists to AdminCommand::Parse and checks the command that comes back, or that nothing
 * comes back when the words do not form a usable command. Parse also receives a fallback seed
 * folder and an input stream, so a string stream can stand in for standard input. The last test
 * goes on from the parsed command to StoreFile and Refusal, and it builds a real temporary folder
 * because Refusal's answer depends on which files exist there.
 */
#include "backend/admin/AdminCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using backend::admin::AdminCommand;
using Kind = AdminCommand::Kind;

TEST(AdminCommandTest, SetPasswordTakesTheNewPasswordFromStandardInputOrTheOldArgument) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        // An empty string is a different expectation from nullopt: the "empty line" row must still
        // give a command, with an empty password.
        std::optional<std::string> newPassword;   // nullopt: usage
    };
    // The first line alone is the password: "secret line\nnext\n" gives "secret line", with the
    // inner space kept and "next" ignored. A closing "\r\n" is dropped as a whole. An input with
    // no characters gives no command, while a lone newline does. The "pw-arg" row also puts --data
    // after the words, so options may come on either side.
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
        // This must stop the test on a mismatch, because the lines below dereference both
        // optionals.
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
    // With no --seed option, the second argument of Parse becomes the seed folder.
    EXPECT_EQ(outbox->seedFolder, "seed-default");
    auto seed = AdminCommand::Parse({"--seed", "s", "--data", "d", "seed"}, "seed-default", input);
    ASSERT_TRUE(seed.has_value());
    EXPECT_EQ(seed->kind, Kind::Seed);
    EXPECT_EQ(seed->seedFolder, "s");
    // In turn: no command word, a word too many, an unknown command, and --data without its value.
    // The first list spells out its type so that the others can be deduced from it.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--data", "d"}, {"--data", "d", "outbox", "x"},
                                         {"--data", "d", "frobnicate"}, {"outbox", "--data"}}) {
        EXPECT_FALSE(AdminCommand::Parse(bad, "seed-default", input).has_value()) << bad.back();
    }
}

TEST(AdminCommandTest, CheckBackupAndRecoverNeedAStoreAndOnlyCommandsThatOpenTheBackendMayCreateOne) {
    std::istringstream input;
    // One empty stream serves the whole test, since none of these commands is given a password to
    // read.
    auto parse = [&](std::vector<std::string> args) { return AdminCommand::Parse(args, "seed-default", input); };
    ASSERT_TRUE(parse({"--data", "d", "check"}));
    EXPECT_EQ(parse({"--data", "d", "check"})->kind, Kind::Check);
    EXPECT_EQ(parse({"--data", "d", "recover"})->kind, Kind::Recover);
    auto backup = parse({"--data", "d", "backup", "copy.sqlite"});
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(backup->kind, Kind::Backup);
    EXPECT_EQ(backup->backupFile, "copy.sqlite");
    auto seed = parse({"--create", "--data", "d", "seed"});
    ASSERT_TRUE(seed.has_value());
    EXPECT_TRUE(seed->create);
    EXPECT_FALSE(parse({"--data", "d", "seed"})->create);
    // Backup needs a file name and recover takes no word. The last two rows are well formed apart
    // from --create, which check and backup must refuse.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--data", "d", "backup"}, {"--data", "d", "recover", "x"},
                                         {"--data", "d", "--create", "check"}, {"--data", "d", "--create", "backup", "f"}}) {
        EXPECT_FALSE(parse(bad).has_value()) << bad.back();
    }
}

TEST(AdminCommandTest, TheDataFolderIsTheAppsAndOneWithoutABackendIsRefused) {
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the six X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/admin-test-XXXXXX";
    const fs::path app = ::mkdtemp(pattern);
    std::istringstream input;
    // Dereferences the result of Parse unchecked, so the words passed in must form a valid
    // command.
    auto command = [&](const fs::path& data, std::vector<std::string> words) {
        std::vector<std::string> args{"--data", data.string()};
        args.insert(args.end(), words.begin(), words.end());
        return *AdminCommand::Parse(args, "seed-default", input);
    };
    // The path is worked out from the data folder alone; nothing exists below it yet.
    EXPECT_EQ(command(app, {"seed"}).StoreFile(), app / "backend" / "backend.sqlite");
    // For seed, the refusal of an empty folder has to mention --create. For check it must not,
    // because Parse turns down that combination.
    const std::string none = command(app, {"seed"}).Refusal();
    EXPECT_NE(none.find("holds no backend"), std::string::npos) << none;
    EXPECT_NE(none.find("--create"), std::string::npos) << none;
    // An empty text from Refusal means that the command may go ahead.
    EXPECT_EQ(command(app, {"--create", "seed"}).Refusal(), "");
    EXPECT_EQ(command(app, {"check"}).Refusal().find("--create"), std::string::npos);

    fs::create_directories(app / "backend");
    // A file of zero bytes is enough here: Refusal accepts the folder without needing a usable
    // database in it.
    std::ofstream(app / "backend" / "backend.sqlite").close();
    EXPECT_EQ(command(app, {"check"}).Refusal(), "");
    // Passing the inner folder is a likely slip, so it gets its own message, which has to include
    // the path of the app folder.
    const std::string itself = command(app / "backend", {"outbox"}).Refusal();
    EXPECT_NE(itself.find("backend folder itself"), std::string::npos) << itself;
    EXPECT_NE(itself.find(app.string()), std::string::npos) << itself;

    // Gone but marked: the backend itself reports the lost store.
    fs::remove(app / "backend" / "backend.sqlite");
    std::ofstream(app / "backend" / "backend.sqlite.holds-data").close();
    EXPECT_EQ(command(app, {"outbox"}).Refusal(), "");
    fs::remove_all(app);
}
