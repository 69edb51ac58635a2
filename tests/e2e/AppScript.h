#pragma once

// Plays the app binary on a script of the headless driver, and makes accounts beforehand through
// the embedded backend in the same data folder, as the end-to-end tests need.

#include "accounts/record/UserPod.h"
#include "accounts/registration/RegisterBean.h"
#include "backend/EmbeddedBackend.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/providers/PodProvider.h"
#include "platform/backend/Backend.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Runtime.h"
#include "tests/accounts/NewRegistration.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

namespace e2e {

// A POSIX zone in which the local hour is now `hour` (give or take the minutes): scripts that
// depend on the time of day or on the day's boundary run alike whenever the tests run.
inline std::string ZoneWithHour(int hour) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    int offset = ((hour - utc.tm_hour) % 24 + 24) % 24;
    if (offset > 12)
        offset -= 24;
    // POSIX counts west of Greenwich as positive.
    return "XXX" + std::to_string(-offset);
}

// TZ set for this process and the app it starts, put back at the end of the scope.
struct ZoneScope {
    explicit ZoneScope(const std::string& zone) {
        const char* old = std::getenv("TZ");
        if (old)
            previous = old;
        had = old != nullptr;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (had)
            ::setenv("TZ", previous.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::string previous;
    bool had = false;
};


struct Played {
    int exitCode = -1;
    std::string output;
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Copies the shots a script names into the build's one screens folder, a subfolder per script, so
// the contact sheet shows every screen labelled by its script and shot name.
inline void CollectShots(const std::string& script, const std::filesystem::path& shots) {
    const std::filesystem::path source = std::filesystem::path(APP_SOURCE_DIR) / "tests/e2e/scripts" / script;
    std::ifstream lines(source);
    const std::filesystem::path target = std::filesystem::path(E2E_SCREENS_DIR) / source.stem();
    std::error_code ec;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("shot ", 0) != 0) continue;
        std::string name = line.substr(5);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
        const auto png = shots / (name + ".png");
        if (!std::filesystem::exists(png, ec)) continue;
        std::filesystem::create_directories(target, ec);
        std::filesystem::copy_file(png, target / png.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    }
}

inline Played Play(const std::string& script, const std::filesystem::path& data, const std::filesystem::path& shots) {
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
    CollectShots(script, shots);
    return run;
}

// An empty data folder of the test's own (name and process id) with its backend folder made.
inline std::filesystem::path FreshData(const std::string& name) {
    const auto data = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "backend");
    return data;
}

inline backend::EmbeddedBackendOptions BackendOptions(const std::filesystem::path& data) {
    backend::EmbeddedBackendOptions options;
    options.dataFolder = data / "backend";
    options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
    std::filesystem::create_directories(options.dataFolder);
    return options;
}

// Registers an account with its user document through the app's own registration call, on the
// backend the app will open in data, lets the backend credit the registration award as the robot
// step does (unless told not to: a registration stopped before its award, which the next sign-in
// finishes), and leaves nobody signed in. Gives the account's id.
inline std::string RegisterAccount(const std::filesystem::path& data, const std::string& email, const std::string& password,
                            bool creditRegistrationAward = true) {
    platform::runtime::Runtime runtime;
    runtime.App().SetDataFolder(data.string());
    auto preferences = platform::prefs::Preferences::Open(data / "prefs");
    platform::prefs::Preferences::SetDefault(preferences.get());
    platform::backend::Backend::Install(std::make_unique<backend::EmbeddedBackend>(BackendOptions(data)));
    foundation::FirebaseManager::Instance().Init().Wait();
    runtime.CreateObject("DataBase").AddComponent<foundation::DataBaseManager>();

    accounts::RegisterBean bean = accounts::testing::NewRegistration(email, password);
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
    if (creditRegistrationAward) {
        platform::backend::ValueMap request{{"type", platform::backend::Value("register")},
                                            {"reference", platform::backend::Value("")}};
        auto award = platform::backend::Backend::DefaultInstance()
                         .Functions()
                         .GetHttpsCallable("v1_submitPoint")
                         .Call(request);
        award.Wait();
        EXPECT_TRUE(award.IsCompletedSuccessfully()) << "the registration award was refused";
    }
    std::optional<platform::backend::UserInfo> user = platform::backend::Backend::DefaultInstance().Auth().CurrentUser();
    platform::backend::Backend::DefaultInstance().Auth().SignOut();
    platform::backend::Backend::Uninstall();
    platform::prefs::Preferences::SetDefault(nullptr);
    return user ? user->uid : std::string();
}

// Changes fields of a stored document behind the app's back, as an operator or an old version
// of the app might have left them.
inline void OverwriteFields(const std::filesystem::path& data, const std::string& documentPath,
                            const platform::backend::ValueMap& fields) {
    backend::EmbeddedBackend store(BackendOptions(data));
    store.Store().Merge(documentPath, fields);
}

} // namespace e2e
