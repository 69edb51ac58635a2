// The start-up a person watches, played by the headless driver on the app itself: the gates
// passing, the update dialog and the maintenance dialog. The gates read what an earlier start
// fetched and activated, so each dialog case first runs one start on the same data folder with
// the operator's value in place. Pictures land in shots/startup-e2e/ under the working folder.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using e2e::Play;
using e2e::Played;

class StartupScriptsTest : public ::testing::Test {
protected:
    std::filesystem::path DataFolder(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() / ("startup-e2e-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "backend");
        return dir;
    }

    // Writes the operator's values, lets one start fetch and activate them, then plays script.
    // The activation finishes on a worker while the first start runs; should that start end
    // before it, the next start fetches again, so a few starts are allowed.
    Played PlayAfterEarlierStart(const std::string& overrideJson, const std::string& script) {
        auto data = DataFolder(script);
        std::ofstream(data / "backend" / "remote_config_override.json") << overrideJson;
        Played run;
        for (int start = 0; start < 3; ++start) {
            Played primed = Play("startup_prime.txt", data, data / "prime-shots");
            EXPECT_EQ(primed.exitCode, 0) << primed.output;
            run = Play(script, data, shots);
            if (run.exitCode == 0) break;
        }
        return run;
    }

    ~StartupScriptsTest() override {
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("startup-e2e-" + std::to_string(::getpid())));
    }

    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "startup-e2e";
};

} // namespace

TEST_F(StartupScriptsTest, WithTheGatesPassingStartUpReachesTheLoginScene) {
    Played run = Play("startup_gates_pass.txt", DataFolder("pass"), shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "startup_login_scene.png")) << run.output;
}

TEST_F(StartupScriptsTest, ARaisedAppVersionStopsAtTheUpdateDialog) {
    Played run = PlayAfterEarlierStart(R"({"app_version": "99999999", "store_url": "https://example.org/store"})",
                                    "startup_update_dialog.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("start-up stops at the update dialog"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "startup_update_dialog.png")) << run.output;
}

TEST_F(StartupScriptsTest, MaintenanceStopsAtTheMaintenanceDialog) {
    Played run = PlayAfterEarlierStart(R"({"is_server_maintenance": "true"})", "startup_maintenance_dialog.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("start-up stops at the maintenance dialog"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "startup_maintenance_dialog.png")) << run.output;
}
