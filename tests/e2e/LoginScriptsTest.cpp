// The login scene a person meets, played by the headless driver on the app itself: a new device
// on the sign-in panel, an e-mail sign-in of a registered user into "HomeScene", and the next
// start signing that user in automatically. The account is made beforehand through the embedded
// backend in the same data folder. Pictures land in shots/login-e2e/ under the working folder.

#include "accounts/RegisterBean.h"
#include "accounts/UserPod.h"
#include "backend/EmbeddedBackend.h"
#include "foundation/DataBaseManager.h"
#include "foundation/FirebaseManager.h"
#include "foundation/PodProvider.h"
#include "platform/backend/Backend.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

struct Played {
    int exitCode = -1;
    std::string output;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Played Play(const std::string& script, const std::filesystem::path& data, const std::filesystem::path& shots) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(APP_BINARY) + " --headless --script " +
                          Quoted((std::filesystem::path(APP_SOURCE_DIR) / "tests/e2e/scripts" / script).string()) +
                          " --shots " + Quoted(shots.string()) + " --data " + Quoted(data.string()) + " 2>&1";
    Played run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Registers an account with its user document through the app's own registration call, on the
// backend the app will open in data, and leaves nobody signed in.
void RegisterAccount(const std::filesystem::path& data, const std::string& email, const std::string& password) {
    platform::runtime::Runtime runtime;
    runtime.App().SetDataFolder(data.string());
    auto preferences = platform::prefs::Preferences::Open(data / "prefs");
    platform::prefs::Preferences::SetDefault(preferences.get());
    backend::EmbeddedBackendOptions options;
    options.dataFolder = data / "backend";
    options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
    std::filesystem::create_directories(options.dataFolder);
    platform::backend::Backend::Install(std::make_unique<backend::EmbeddedBackend>(options));
    foundation::FirebaseManager::Instance().Init().Wait();
    runtime.CreateObject("DataBase").AddComponent<foundation::DataBaseManager>();

    accounts::RegisterBean bean;
    bean.FirstName = "Ploy";
    bean.LastName = "Sukjai";
    bean.NickName = "Ploy";
    bean.PhoneNumber = "0812345678";
    bean.SchoolName = "Triam Udom";
    bean.Province = "Bangkok";
    bean.Email = email;
    bean.Password = password;
    bean.Gender = accounts::BotGender::Female;
    bool ended = false;
    std::string failure;
    auto subscription = foundation::PodProvider::Instance().Get<accounts::UserPod>().Register(bean, false, false).Subscribe(
        {}, [&](std::exception_ptr error) {
            ended = true;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                failure = e.what();
            }
        },
        [&] { ended = true; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ended) << "the registration did not end";
    EXPECT_TRUE(failure.empty()) << failure;
    platform::backend::Backend::DefaultInstance().Auth().SignOut();
    platform::backend::Backend::Uninstall();
    platform::prefs::Preferences::SetDefault(nullptr);
}

class LoginScriptsTest : public ::testing::Test {
protected:
    std::filesystem::path DataFolder(const std::string& name) {
        auto dir = root / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "backend");
        return dir;
    }
    ~LoginScriptsTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("login-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "login-e2e";
};

} // namespace

TEST_F(LoginScriptsTest, ANewDeviceStartsOnTheUsableSignInPanel) {
    Played run = Play("login_new_device.txt", DataFolder("new"), shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "login_new_device.png")) << run.output;
}

TEST_F(LoginScriptsTest, ARegisteredUserSignsInByEmailAndTheNextStartSignsInAutomatically) {
    auto data = DataFolder("registered");
    RegisterAccount(data, "ploy.e2e@example.com", "pass1234");

    Played signIn = Play("login_email_sign_in.txt", data, shots);
    ASSERT_EQ(signIn.exitCode, 0) << signIn.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "home_after_email_sign_in.png")) << signIn.output;

    Played next = Play("login_auto_sign_in.txt", data, shots);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "home_after_auto_sign_in.png")) << next.output;
}
