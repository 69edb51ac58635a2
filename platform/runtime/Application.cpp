/*
 * Holds app-wide state and reaches the desktop for it: the data folder is resolved and created
 * lazily, and URLs pass a scheme check before a replaceable launcher gets them. The default
 * launcher spawns a child process and leaves waiting for it to a detached thread. Quitting only
 * sets a flag and a counter that others read.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/AppPrivateFiles.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

#ifndef APP_VERSION_STRING
#define APP_VERSION_STRING "1.0.0"
#endif

namespace platform::runtime {

namespace {
bool NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
} // namespace

Application::Application() : version(APP_VERSION_STRING) {
    // The pid or -1 is dropped here, so a failed launch shows up only in the log.
    urlLauncher = [](const std::string& url) { SpawnOpener("xdg-open", url); };
}

const std::string& Application::DataFolder() {
    if (dataFolder.empty()) {
        dataFolder = DefaultDataFolder();
    }
    // The flag is set only after success, so a failed creation is tried again on the next call.
    if (!dataFolderReady) {
        try {
            AppPrivateFiles::OwnFolder(dataFolder);
            dataFolderReady = true;
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Error("Cannot create the data folder " + dataFolder + ": " + error.code().message());
        }
    }
    return dataFolder;
}

void Application::SetDataFolder(std::string path) {
    // Resolved once, here: file:// addresses and every later change of folder need an absolute path.
    std::error_code error;
    // The error_code overload does not throw; on failure the path is kept as given. An empty path
    // stays empty, which makes DataFolder fall back to the default.
    std::filesystem::path absolute = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, error);
    dataFolder = error ? std::move(path) : absolute.lexically_normal().string();
    // The new folder is not created here but on the next DataFolder call.
    dataFolderReady = false;
}

std::string Application::DefaultDataFolder() {
    std::string base;
    if (NonEmptyEnv("XDG_DATA_HOME")) {
        base = std::getenv("XDG_DATA_HOME");
    } else if (NonEmptyEnv("HOME")) {
        base = std::string(std::getenv("HOME")) + "/.local/share";
    } else {
        base = std::filesystem::temp_directory_path().string();
    }
    return base + "/kind-companion";
}

bool Application::IsAllowedUrl(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool allowed = scheme == "http" || scheme == "https" || scheme == "tel";
    // Something must follow the colon: "tel:" has its colon at 3 and size 4, so 4 < 4 refuses it.
    return allowed && colon + 1 < url.size();
}

bool Application::OpenURL(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        Log::Warning("OpenURL refused (only http, https and tel are opened): " + url);
        return false;
    }
    // Recorded before the launcher runs, and also when none is set; true means the URL was
    // accepted, not that anything opened.
    lastOpenedUrl = url;
    Log::Info("OpenURL: " + url);
    if (urlLauncher) {
        urlLauncher(url);
    }
    return true;
}

bool Application::HasDisplay() {
    return NonEmptyEnv("DISPLAY") || NonEmptyEnv("WAYLAND_DISPLAY");
}

int Application::SpawnOpener(const std::string& program, const std::string& url) {
    if (!HasDisplay()) {
        Log::Info("No display; not launching " + program + " for " + url);
        return -1;
    }
    // argv needs writable char pointers, so both strings are copied and must outlive the spawn
    // call.
    std::string programArg = program;
    std::string urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = -1;
    // Searches PATH for the program and returns the error number directly instead of setting
    // errno.
    int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        Log::Error("Cannot launch " + program + ": error " + std::to_string(result));
        return -1;
    }
    // Reap the child without blocking the frame loop.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return pid;
}

void Application::Quit() {
    quitRequested = true;
    // Counts each request, while the flag stays set after the first.
    ++quitCount;
    Log::Info("Quit requested");
}

} // namespace platform::runtime
