#pragma once

// The world an accounts test (and any later feature's test) runs in, built in one line:
// the runtime on a virtual clock, the device clock following it from a fixed local time, the
// embedded backend on a temporary folder installed as the default app, the preferences and the
// local database in the same folder. SignedInUser() registers and signs in a new account.

#include "accounts/record/AccountsHooks.h"
#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "accounts/registration/RegisterBean.h"
#include "backend/EmbeddedBackend.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "home/scene/HomeHooks.h"
#include "platform/backend/Backend.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/Observable.h"
#include "points/award/PointsHooks.h"
#include "tests/accounts/NewRegistration.h"
#include "tests/platform/runtime/StreamOutcome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace accounts::testing {

template <class T> using Outcome = StreamOutcome<T>;

// Every log line written while it lives (any thread).
class LogLines {
public:
    LogLines() {
        previous = platform::runtime::Log::SetSink([this](platform::runtime::LogLevel, const std::string& line) {
            std::lock_guard guard(mutex);
            lines.push_back(line);
        });
    }
    ~LogLines() { platform::runtime::Log::SetSink(previous); }
    bool Contains(const std::string& text) const {
        std::lock_guard guard(mutex);
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    platform::runtime::Log::Sink previous;
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

class AccountsFixture : public ::testing::Test {
protected:
    // Device time zone: UTC+7 (Bangkok), so dates do not depend on the machine running the test.
    static constexpr std::chrono::seconds UTC_OFFSET{7 * 3600};
    static constexpr const char* PASSWORD = "pass1234";

    AccountsFixture() {
        char pattern[] = "/tmp/accounts-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        runtime.App().SetDataFolder(folder.string());
        foundation::DeviceClock::SetUtcOffset(foundation::DeviceClock::FixedOffset(UTC_OFFSET));
        foundation::DeviceClock::SetClock(foundation::DeviceClock::FollowFrameClock(
            foundation::DeviceClock::ToUniversal(foundation::DateTimeExtension::MakeDateTime(2024, 3, 12, 10, 0))));
        preferences = platform::prefs::Preferences::Open(folder / "prefs");
        platform::prefs::Preferences::SetDefault(preferences.get());

        backend::EmbeddedBackendOptions options;
        options.dataFolder = folder / "backend";
        options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
        options.clock = [] { return platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::UtcNow()); };
        options.utcOffset = [](platform::backend::Timestamp) { return static_cast<std::int64_t>(UTC_OFFSET.count()); };
        std::filesystem::create_directories(options.dataFolder);
        auto connection = std::make_unique<backend::EmbeddedBackend>(options);
        embedded = connection.get();
        platform::backend::Backend::Install(std::move(connection));
        foundation::FirebaseManager::Instance().Init().Wait();

        runtime.CreateObject("Managers").CreateChild("DataBase").AddComponent<foundation::DataBaseManager>();
        // The layers reach one another through these, as the app wires them at start-up.
        AccountsHooks::Install();
        points::PointsHooks::Install();
        home::HomeHooks::Install();
    }

    ~AccountsFixture() override {
        // Workers first (they post to the runtime), then the clock hooks and the stores.
        platform::backend::Backend::Uninstall();
        foundation::DeviceClock::SetClock({});
        foundation::DeviceClock::SetUtcOffset({});
        platform::prefs::Preferences::SetDefault(nullptr);
        preferences.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    UserPod& Pod() { return foundation::PodProvider::Instance().Get<UserPod>(); }
    UserRepository& Repository() { return foundation::RepositoryProvider::Instance().Get<UserRepository>(); }
    platform::backend::Backend& App() { return platform::backend::Backend::DefaultInstance(); }

    template <class T> Outcome<T> Await(const platform::rx::Observable<T>& stream) { return AwaitOutcome(runtime, stream); }
    // The stream's value; a failure fails the test.
    template <class T> T Result(const platform::rx::Observable<T>& stream) {
        Outcome<T> outcome = Await(stream);
        if (outcome.error) {
            ADD_FAILURE() << "the stream failed: " << Message(outcome.error);
        }
        return outcome.value.value_or(T{});
    }
    template <class Condition> bool PumpUntil(Condition done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        return PumpFramesUntil(runtime, done, limit);
    }

    static RegisterBean NewRegistration(const std::string& email) { return accounts::testing::NewRegistration(email, PASSWORD); }

    // One line to a signed-in account with its user document; returns the user id.
    std::string SignedInUser(const std::string& email = "ploy@example.com") {
        Outcome<platform::rx::Unit> registered = Await(Pod().Register(NewRegistration(email), false, false));
        EXPECT_FALSE(registered.error) << Message(registered.error);
        return Repository().user ? Repository().user->uid : std::string();
    }

    // Credits the signed-in user through the backend's award function, as the points feature does.
    int64_t CreditRegisterBonus() {
        auto call = App().Functions(foundation::FirebaseManager::REGION).GetHttpsCallable("v1_submitPoint").Call(
            {{"type", platform::backend::Value("register")}, {"reference", platform::backend::Value("")}});
        call.Wait();
        return call.Result().AsMap().at("data").AsInt();
    }

    platform::backend::ValueMap StoredUserDocument(const std::string& uid) {
        return embedded->Store().Get("users/" + uid).Fields();
    }

    static std::string Message(std::exception_ptr error) {
        if (!error) {
            return "no error";
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown error";
        }
    }

    // Order matters: the runtime outlives everything that posts to it.
    platform::runtime::Runtime runtime;
    std::filesystem::path folder;
    std::unique_ptr<platform::prefs::Preferences> preferences;
    backend::EmbeddedBackend* embedded = nullptr;
};

} // namespace accounts::testing
