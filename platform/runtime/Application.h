#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::runtime {

// What the app knows of itself and its device: version, data folder, URL opening, quitting,
// the clipboard. Owned by the Runtime; main thread unless said otherwise.
class Application {
public:
    // Hands an accepted URL to the desktop; replaced in tests so nothing is launched.
    using UrlLauncher = std::function<void(const std::string& url)>;

    Application();

    const std::string& Version() const { return version; }
    void SetVersion(std::string value) { version = std::move(value); }

    // $XDG_DATA_HOME (or ~/.local/share) + "/kind-companion" unless set; created on first ask,
    // and kept the user's alone (0700, AppPrivateFiles::OwnFolder). A folder that cannot be
    // created is logged and its path still returned.
    const std::string& DataFolder();
    // A relative path is taken from the current folder and kept absolute.
    void SetDataFolder(std::string path);

    // Only http, https and tel are opened (scheme compared without case); anything else is
    // refused and logged. The URL goes to the launcher as a single argument, never to a shell.
    bool OpenURL(const std::string& url);
    const std::string& LastOpenedUrl() const { return lastOpenedUrl; }
    void SetUrlLauncher(UrlLauncher launcher) { urlLauncher = std::move(launcher); }
    static bool IsAllowedUrl(const std::string& url);
    // The desktop launcher: posix_spawnp of program with argv {program, url} when a display is
    // present (DISPLAY or WAYLAND_DISPLAY), else a log line. Returns the child's pid or -1.
    static int SpawnOpener(const std::string& program, const std::string& url);
    static bool HasDisplay();

    // The frame loop stops after the current frame.
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    int QuitCount() const { return quitCount; }

    // In-process clipboard (the window may mirror it to the desktop later).
    const std::string& ClipboardText() const { return clipboard; }
    void SetClipboardText(std::string text) { clipboard = std::move(text); }

private:
    static std::string DefaultDataFolder();

    std::string version;
    std::string dataFolder;
    bool dataFolderReady = false;
    std::string lastOpenedUrl;
    UrlLauncher urlLauncher;
    bool quitRequested = false;
    int quitCount = 0;
    std::string clipboard;
};

} // namespace platform::runtime
