// The app killed at random moments of a registration, again and again: after every kill the
// backend store must pass SQLite's integrity check and the backend must start on it again, and
// the account either does not exist or is complete (record, and the award once) after the next
// e-mail sign-in. The moments come from a fixed seed and spread over one measured run of the script.

#include "AccountState.h"

#include "backend/store/Database.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int KILLS = 10;
constexpr const char* EMAIL = "ploy.register@example.com";   // as register_email.txt types it

class KillRestartScriptTest : public ::testing::Test {
protected:
    ~KillRestartScriptTest() override { std::filesystem::remove_all(root); }

    // Starts the app headless on the registration script, its output dropped.
    pid_t Start(const std::filesystem::path& data) {
        const std::string script = (std::filesystem::path(APP_SOURCE_DIR) / "tests/e2e/scripts/register_email.txt").string();
        const std::string shots = (root / "shots").string();
        std::vector<std::string> args{APP_BINARY, "--headless", "--script", script, "--shots", shots, "--data", data.string()};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        int spawned = ::posix_spawn(&pid, APP_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        return spawned == 0 ? pid : -1;
    }

    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("kill-e2e-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(KillRestartScriptTest, EveryKillDuringARegistrationLeavesAStoreThatPassesItsCheckAndStartsAgain) {
    const auto whole = std::chrono::steady_clock::now();
    pid_t calibration = Start(root / "whole");
    ASSERT_GT(calibration, 0);
    int status = Wait(calibration);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the registration script itself fails";
    const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - whole);

    std::mt19937 random(20240916);
    std::uniform_int_distribution<long> moment(0, duration.count());
    // The sign-up and the award come in the last third, after the form: every other kill lands there.
    std::uniform_int_distribution<long> late(duration.count() * 2 / 3, duration.count());
    for (int i = 0; i < KILLS; ++i) {
        const auto data = root / ("kill-" + std::to_string(i));
        const long after = i % 2 ? late(random) : moment(random);
        pid_t app = Start(data);
        ASSERT_GT(app, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        ::kill(app, SIGKILL);
        Wait(app);

        const auto file = data / "backend" / backend::EmbeddedBackend::DATABASE_FILE;
        if (std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) {
            backend::store::Database store(file, backend::store::Database::Access::ReadOnly);
            EXPECT_EQ(store.IntegrityCheck(), "ok") << "killed after " << after << " ms";
        }
        EXPECT_NO_THROW(backend::EmbeddedBackend(e2e::BackendOptions(data))) << "killed after " << after << " ms";

        // The next sign-in finishes what the kill left undone: through the form for an account
        // without its record, with the award for a record without it.
        e2e::AccountState state = e2e::ReadAccount(data, EMAIL);
        if (state.exists && !state.Complete()) {
            e2e::Played signIn =
                e2e::Play(state.hasRecord ? "login_finish_award.txt" : "login_finish_registration.txt", data, root / "shots");
            EXPECT_EQ(signIn.exitCode, 0) << "killed after " << after << " ms\n" << signIn.output;
            state = e2e::ReadAccount(data, EMAIL);
        }
        EXPECT_TRUE(!state.exists || state.Complete())
            << "killed after " << after << " ms: record " << state.hasRecord << ", award " << state.hasAward << ", "
            << state.awardRows << " award rows";
    }
}
