// The app's data folder is the user's alone: after a run started with the usual umask, the local
// database is 0600 and every folder from the data folder down is 0700; nothing in it is open to
// the group or to others.

#include "AppScript.h"

#include "foundation/database/DataBaseManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

class DataFolderModesScriptTest : public ::testing::Test {
protected:
    DataFolderModesScriptTest() { std::filesystem::remove_all(root); }
    ~DataFolderModesScriptTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("modes-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "modes-e2e";
};

} // namespace

TEST_F(DataFolderModesScriptTest, TheLocalDatabaseAndEveryFolderOfTheDataFolderAreTheUsersAlone) {
    const mode_t umask = ::umask(022);
    const std::filesystem::path data = root / "kind-companion";
    e2e::Played run = e2e::Play("login_new_device.txt", data, shots);
    ::umask(umask);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_EQ(ModeOf(data / foundation::DataBaseManager::DEFAULT_FILE_NAME), 0600u);
    EXPECT_EQ(ModeOf(data), 0700u);
    int folders = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const mode_t mode = ModeOf(entry.path());
        if (entry.is_directory()) {
            ++folders;
            EXPECT_EQ(mode, 0700u) << entry.path();
        } else {
            EXPECT_EQ(mode & 0077, 0u) << entry.path() << " is open to others: " << std::oct << mode;
        }
    }
    EXPECT_GT(folders, 0) << "the backend's folders at least";
}
