#pragma once

#include "backend/EmbeddedBackend.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/Observable.h"
#include "tests/platform/runtime/StreamOutcome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

// Bangkok time, where the app's users live; the device and the backend share clock and zone.
inline constexpr std::chrono::hours TEST_UTC_OFFSET{7};

// The runtime on its virtual clock, the embedded backend as the default app on a temporary
// folder, and one settable "now" that the device clock and the backend's functions both read.
class PointsFixture : public ::testing::Test {
protected:
    PointsFixture() {
        char pattern[] = "/tmp/points-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        foundation::DeviceClock::SetClock([this] { return UtcNow(); });
        foundation::DeviceClock::SetUtcOffset(foundation::DeviceClock::FixedOffset(TEST_UTC_OFFSET));
        backend::EmbeddedBackendOptions options;
        options.dataFolder = folder / "backend";
        options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
        options.clock = [this] { return platform::backend::Timestamp::FromTimePoint(UtcNow()); };
        options.utcOffset = [](platform::backend::Timestamp) { return std::int64_t(TEST_UTC_OFFSET.count() * 3600); };
        std::filesystem::create_directories(options.dataFolder);
        auto connection = std::make_unique<backend::EmbeddedBackend>(options);
        embedded = connection.get();
        platform::backend::Backend::Install(std::move(connection));
        foundation::FirebaseManager::Instance().Init().Wait();
        SetLocalNow(foundation::DateTimeExtension::MakeDateTime(2024, 3, 6, 12, 0, 0));
    }
    ~PointsFixture() override {
        // Providers (and the services they hold) go with the runtime, before the backend.
        runtime.reset();
        platform::backend::Backend::Uninstall();
        foundation::DeviceClock::SetClock({});
        foundation::DeviceClock::SetUtcOffset({});
        std::filesystem::remove_all(folder);
    }

    std::chrono::system_clock::time_point UtcNow() const {
        return std::chrono::system_clock::time_point(std::chrono::microseconds(utcMicros.load()));
    }
    void SetLocalNow(foundation::DateTime local) {
        utcMicros = (local.time_since_epoch() - std::chrono::duration_cast<std::chrono::microseconds>(TEST_UTC_OFFSET)).count();
    }
    // Moves the frame clock and "now" together.
    void Advance(std::chrono::milliseconds ms) {
        runtime->AdvanceMillis(double(ms.count()));
        utcMicros += std::chrono::duration_cast<std::chrono::microseconds>(ms).count();
    }

    platform::backend::Backend& App() { return platform::backend::Backend::DefaultInstance(); }

    // A new account, signed in, with its user record (point 0) as registration leaves it.
    std::string SignUp(const std::string& email) {
        auto task = App().Auth().CreateUserWithEmailAndPassword(email, "pass1234");
        task.Wait();
        std::string uid = task.Result().uid;
        embedded->Store().Set("users/" + uid, {{"email", email}, {"point", 0}});
        return uid;
    }

    template <class T> using Outcome = StreamOutcome<T>;
    template <class T> Outcome<T> Await(const platform::rx::Observable<T>& stream) { return AwaitOutcome(*runtime, stream); }
    template <class Done> void PumpUntil(Done done) { PumpFramesUntil(*runtime, done); }

    std::filesystem::path folder;
    std::atomic<int64_t> utcMicros{0};
    std::unique_ptr<platform::runtime::Runtime> runtime = std::make_unique<platform::runtime::Runtime>();
    backend::EmbeddedBackend* embedded = nullptr;
};

// The app's code of an error that reached a stream: ErrorObject's, else 9999 as the sink reads it.
int ErrorCodeOf(std::exception_ptr error);
inline std::string MessageOf(std::exception_ptr error) { return ErrorText(error); }
