/*
 * Checks the parts of Application that touch the system around it: opening URLs, starting the
 * opener program, choosing and protecting the data folder, and the version, quit flag and
 * clipboard. The tests change state shared by the whole process, such as environment variables,
 * the working folder and the umask, and put it back afterwards. Each one works in its own
 * temporary folder, named after the test and the process.
 */
#include "LogCapture.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::runtime;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied into a string before the change,
    // because the pointer from getenv may no longer be valid after setenv.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
            hadPrevious = true;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, not left empty; hadPrevious tells
        // these two cases apart.
        if (hadPrevious) {
            setenv(name.c_str(), previous.c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::string name;
    std::string previous;
    bool hadPrevious = false;
};

// Clears what an earlier run may have left but does not create the folder. Tests that need it
// there must create it themselves, and the data folder test relies on it being absent.
fs::path TempDir(const std::string& label) {
    fs::path dir = fs::temp_directory_path() / ("runtime-test-" + label + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

} // namespace

TEST(Application, OpenUrlAcceptsOnlyWebAndTelephoneSchemes) {
    LogCapture log;
    Runtime runtime;
    std::vector<std::string> launched;
    // Replaces the real launcher, so the test opens nothing and can record which URLs got through.
    runtime.App().SetUrlLauncher([&](const std::string& url) { launched.push_back(url); });
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/help", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"tel:1323", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"", false},
        {"https:", false},
        {"example.org", false},
        {"; rm -rf ~ #https://x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime.App().OpenURL(c.url), c.opens) << c.url;
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"https://example.org/help", "http://example.org",
                                                  "HTTPS://example.org", "tel:1323"}));
    // The seven refused URLs come after this one in the table, so a refusal must not overwrite the
    // last opened URL.
    EXPECT_EQ(runtime.App().LastOpenedUrl(), "tel:1323");
    EXPECT_EQ(log.Count(LogLevel::Warning, "OpenURL refused"), 7);
}

TEST(Application, OpenerGetsTheUrlAsOneArgumentWithoutAShell) {
    fs::path dir = TempDir("opener");
    fs::create_directories(dir);
    fs::path script = dir / "opener.sh";
    fs::path out = dir / "argv.txt";
    fs::path pwned = dir / "pwned";
    {
        // The script notes how many arguments it got and the first of them. It writes to a
        // temporary name and then renames, so the loop below cannot read a half-written file. The
        // scope closes the stream before the script is run.
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
          << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    // If a shell ever read this URL, the $( ) part or the text after the semicolon would create
    // the marker file. As one plain argument it reaches the script unchanged.
    std::string url =
        "https://example.org/?q=$(touch " + pwned.string() + ");touch " + pwned.string() + " `id`";
    // Without a display the opener is not started at all, so one is named here; the script never
    // connects to it.
    ScopedEnv display("DISPLAY", ":99");
    ASSERT_GT(Application::SpawnOpener(script.string(), url), 0);
    // The opener runs as a separate process, so its output is awaited, for at most 200 * 10 ms = 2
    // seconds.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::string count, received;
    std::getline(in, count);
    std::getline(in, received);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(received, url);
    EXPECT_FALSE(fs::exists(pwned));
    fs::remove_all(dir);
}

TEST(Application, WithoutADisplayNothingIsLaunched) {
    LogCapture log;
    // Either variable alone could count as a display, so both have to be removed.
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(Application::HasDisplay());
    EXPECT_EQ(Application::SpawnOpener("/bin/false", "https://example.org"), -1);
    EXPECT_EQ(log.Count(LogLevel::Info, "No display"), 1);
}

TEST(Application, DataFolderFollowsXdgAndIsCreatedOnDemand) {
    fs::path base = TempDir("xdg");
    {
        ScopedEnv xdg("XDG_DATA_HOME", base.c_str());
        Runtime runtime;
        EXPECT_EQ(runtime.App().DataFolder(), (base / "kind-companion").string());
        EXPECT_TRUE(fs::is_directory(base / "kind-companion"));
    }
    {
        // Without XDG_DATA_HOME the path falls back to .local/share under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", base.c_str());
        Runtime runtime;
        EXPECT_EQ(runtime.App().DataFolder(), (base / ".local/share/kind-companion").string());
        fs::path custom = base / "custom";
        runtime.App().SetDataFolder(custom.string());
        EXPECT_EQ(runtime.App().DataFolder(), custom.string());
        EXPECT_TRUE(fs::is_directory(custom));
        // A relative folder (./run --data d) is resolved once, against the folder of the start.
        const fs::path before = fs::current_path();
        // The base folder exists by now because the first block created the data folder inside it;
        // otherwise this change of folder would throw.
        fs::current_path(base);
        runtime.App().SetDataFolder("relative/./d");
        fs::current_path(before);
        // The working folder was already changed back, so this path can only come from resolving
        // at the time of the set call. The "." part is gone as well.
        EXPECT_EQ(runtime.App().DataFolder(), (base / "relative/d").string());
        EXPECT_TRUE(fs::is_directory(base / "relative/d"));
    }
    fs::remove_all(base);
}

TEST(Application, TheDataFolderIsTheUsersAloneAndSoAreTheFoldersMadeForIt) {
    auto modeOf = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        // Keeps only the permission bits; st_mode also holds the file type.
        return info.st_mode & 0777;
    };
    fs::path base = TempDir("private");
    fs::create_directories(base);
    ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
    // Under this mask an ordinary mkdir gives 0755. The 0700 expected below must therefore be set
    // by the application and cannot come from a strict mask of the user.
    const mode_t umask = ::umask(022);
    {
        Runtime runtime;
        runtime.App().SetDataFolder((base / "share" / "kind-companion").string());
        runtime.App().DataFolder();
        EXPECT_EQ(modeOf(base), 0755u) << "a folder above that was there is not the app's to narrow";
        EXPECT_EQ(modeOf(base / "share"), 0700u);
        EXPECT_EQ(modeOf(base / "share" / "kind-companion"), 0700u);
    }
    {
        // One an earlier version left open to everyone is narrowed.
        ASSERT_EQ(::chmod((base / "share" / "kind-companion").c_str(), 0755), 0);
        Runtime runtime;
        runtime.App().SetDataFolder((base / "share" / "kind-companion").string());
        runtime.App().DataFolder();
        EXPECT_EQ(modeOf(base / "share" / "kind-companion"), 0700u);
    }
    ::umask(umask);
    fs::remove_all(base);
}

TEST(Application, VersionQuitAndClipboard) {
    Runtime runtime;
    Application& app = runtime.App();
    EXPECT_EQ(app.Version(), "1.0.0");
    app.SetVersion("1.2.3");
    EXPECT_EQ(app.Version(), "1.2.3");
    EXPECT_FALSE(app.QuitRequested());
    // Quit only raises a flag and a counter; the process goes on, and whoever runs the frames has
    // to ask for the flag.
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.QuitCount(), 1);
    app.SetClipboardText("CODE-1234");
    EXPECT_EQ(app.ClipboardText(), "CODE-1234");
}
