/*
 * Supplies the layers that foundation tests stand on: log capture, a temporary folder, a runtime
 * on that folder, and a backend on top of the runtime. Each fixture builds on the one before, so
 * the folder and runtime exist before the backend is installed and are still there when it is
 * uninstalled. Asynchronous work is finished either by pumping the runtime or by blocking on a
 * task.
 */
#pragma once

#include "backend/EmbeddedBackend.h"
#include "foundation/connection/FirebaseManager.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/Observable.h"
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

// Every log line written while it lives (any thread). Local to each test file, so that it is
// never the same class as another test helper of that name.
namespace {

class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object, so the capture must stay in place until its
        // destructor puts the earlier sink back. Nested captures have to end in reverse order, or
        // a sink of a finished one would be reinstated.
        previous = platform::runtime::Log::SetSink([this](platform::runtime::LogLevel level, const std::string& line) {
            std::lock_guard guard(mutex);
            lines.push_back({level, line});
        });
    }
    ~LogCapture() { platform::runtime::Log::SetSink(previous); }

    // Counts lines, not occurrences: a line holding the text twice adds one. Without a level,
    // lines of every level count.
    size_t Count(const std::string& text, std::optional<platform::runtime::LogLevel> level = std::nullopt) const {
        std::lock_guard guard(mutex);
        size_t count = 0;
        for (const auto& [at, line] : lines) {
            if (line.find(text) != std::string::npos && (!level || *level == at)) {
                ++count;
            }
        }
        return count;
    }
    // Unlike Count, this needs the whole line to be equal, not just to contain the text.
    bool HasExactly(const std::string& text, platform::runtime::LogLevel level) const {
        std::lock_guard guard(mutex);
        for (const auto& [at, line] : lines) {
            if (line == text && at == level) {
                return true;
            }
        }
        return false;
    }

private:
    platform::runtime::Log::Sink previous;
    mutable std::mutex mutex;
    std::vector<std::pair<platform::runtime::LogLevel, std::string>> lines;
};

} // namespace

// A temporary folder removed with the fixture.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the final name into its argument, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/foundation-test-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The runtime on a virtual clock with its data folder in a temporary folder.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        runtime.App().SetDataFolder(data.path.string());
        runtime.Scenes().RegisterScene("SceneA", [](platform::runtime::Scene&) {});
        runtime.Scenes().RegisterScene("SceneB", [](platform::runtime::Scene&) {});
    }

    void LoadScene(const std::string& name) {
        // The load is asynchronous, so the active scene is checked only once the runtime has gone
        // idle.
        runtime.Scenes().LoadSceneAsync(name);
        ASSERT_TRUE(runtime.PumpUntilIdle());
        ASSERT_EQ(runtime.Scenes().ActiveSceneName(), name);
    }

    template <class T> StreamOutcome<T> Await(const platform::rx::Observable<T>& stream) {
        return AwaitOutcome(runtime, stream);
    }

    // Declared before the runtime so that it is destroyed after it; the folder is removed only
    // when the runtime no longer exists.
    TempFolder data;
    platform::runtime::Runtime runtime;
};

// The runtime plus the embedded backend installed as the default app and FirebaseManager started.
class BackendFixture : public RuntimeFixture {
protected:
    BackendFixture() {
        backend::EmbeddedBackendOptions options;
        options.dataFolder = data.path / "backend";
        options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
        std::filesystem::create_directories(options.dataFolder);
        auto connection = std::make_unique<backend::EmbeddedBackend>(options);
        // Taken before the move, because ownership passes to Backend in the next statement. The
        // pointer is for use only while the backend is installed.
        embedded = connection.get();
        platform::backend::Backend::Install(std::move(connection));
        foundation::FirebaseManager::Instance().Init().Wait();
    }
    ~BackendFixture() override { platform::backend::Backend::Uninstall(); }

    platform::backend::Backend& App() { return platform::backend::Backend::DefaultInstance(); }

    std::string SignUp(const std::string& email, const std::string& password = "pass1234") {
        auto task = App().Auth().CreateUserWithEmailAndPassword(email, password);
        task.Wait();
        return task.Result().uid;
    }

    backend::EmbeddedBackend* embedded = nullptr;
};
