/*
 * Runs the launcher's command line in-process with scripts it must refuse, and checks the exit
 * code and the reason printed on standard error. RunHeadless wraps the script path in an argument
 * list and a one-scene app, captures standard error around Launcher::Main and hands back both
 * results. The test passes it a folder and then a script whose wait is too long.
 */
#include "platform/driver/Launcher.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::driver::AppDescription;
using platform::driver::Launcher;

namespace {

struct Launched {
    int exitCode = -1;
    std::string errors;
};

Launched RunHeadless(const std::string& script) {
    std::string shots = (std::filesystem::temp_directory_path() / "launcher-test-shots").string();
    const char* argv[] = {"app", "--headless", "--script", script.c_str(), "--shots", shots.c_str()};
    AppDescription app{"Launcher test", "Empty", [](platform::runtime::Runtime& runtime) {
                           runtime.Scenes().RegisterScene("Empty", [](platform::runtime::Scene&) {});
                       }};
    testing::internal::CaptureStderr();
    Launched run;
    // The 6 is the number of entries in argv, which has no terminating null, so the two change
    // together. The strings behind argv must outlive this call.
    run.exitCode = Launcher::Main(6, argv, app);
    run.errors = testing::internal::GetCapturedStderr();
    return run;
}

} // namespace

// Neither may run as a script that passes: a wait that overflowed waited nothing, and a folder
// read as a script of no commands.
TEST(LauncherTest, AScriptItCannotRunIsABadCommandLineNamingWhy) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("launcher-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // launcher reads it.
    std::ofstream(dir / "long.txt") << "wait 1e12s\n";
    struct Case {
        std::filesystem::path script;
        const char* reason;
    };
    const Case cases[] = {
        {dir, "it is a folder, not a file"},
        {dir / "long.txt", "line 1: wait 1e12s: a wait lasts at most"},
    };
    for (const Case& c : cases) {
        Launched run = RunHeadless(c.script.string());
        EXPECT_EQ(run.exitCode, Launcher::EXIT_USAGE) << c.script;
        EXPECT_NE(run.errors.find("The script was not run"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }
    std::filesystem::remove_all(dir);
}
