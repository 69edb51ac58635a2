/*
 * Starts the built app binary through the shell and judges it from outside: by its exit code, its
 * combined output and the screenshots it leaves. A test assembles one command line from quoted
 * pieces, RunShell runs it to its end, and the captured output is printed with a failed
 * expectation. Scripts are written on the spot into a folder of the test's own, so the line
 * numbers the app reports can be checked against the text beside them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    // Stays -1 when the pipe could not be opened or the shell did not exit normally, so it cannot
    // pass for a real exit code.
    int exitCode = -1;
    std::string output; // stdout and stderr
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Outcome RunShell(const std::string& command) {
    Outcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    // Reached only once the output is read to its end; waiting earlier could hang on an app
    // blocked by a full pipe.
    int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string App() { return Quoted(APP_BINARY); }

std::filesystem::path TempFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("app-launch-" + std::to_string(::getpid())) / name;
    // Emptied first, so a picture left by an earlier process with the same id cannot satisfy an
    // existence check.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string WriteScript(const std::filesystem::path& dir, const std::string& text) {
    auto path = dir / "script.txt";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // app reads it.
    std::ofstream(path) << text;
    return path.string();
}

} // namespace

TEST(AppLaunchTest, WithoutADisplayItSaysHowToGetScreenshots) {
    Outcome run = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY " + App());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No display was found"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("./run --headless --script FILE --shots DIR"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("xvfb-run ./run"), std::string::npos) << run.output;
}

TEST(AppLaunchTest, HeadlessRunsAScriptOnTheStartSceneAndWritesShots) {
    auto dir = TempFolder("pass");
    std::string script = WriteScript(dir, "expect-visible Login/LoginPanel\nexpect-text Login/LoginPanel เพื่อนใจ\nshot boot\n");
    Outcome run = RunShell("env -u DISPLAY " + App() + " --headless --script " + Quoted(script) + " --shots " +
                           Quoted((dir / "shots").string()) + " --data " + Quoted((dir / "data").string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "boot.png")) << run.output;
}

TEST(AppLaunchTest, HeadlessFailsNamingTheLineOfABadExpectation) {
    auto dir = TempFolder("fail");
    std::string script = WriteScript(dir, "# start\nexpect-visible Login/LoginPanel\nexpect-visible Boot/Missing\nshot never\n");
    Outcome run = RunShell(App() + " --headless --script " + Quoted(script) + " --shots " +
                           Quoted((dir / "shots").string()) + " --data " + Quoted((dir / "data").string()));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("script.txt:3: expect-visible Boot/Missing"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "never.png"));

    // A line that cannot be understood gives 2, apart from the 1 of an expectation that failed.
    // The script file of the first run is overwritten here, which is fine as that run has ended.
    Outcome bad = RunShell(App() + " --headless --script " + Quoted(WriteScript(dir, "wait forever\n")) + " --shots x");
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("line 1: wait forever"), std::string::npos) << bad.output;
}

TEST(AppLaunchTest, OpensItsWindowUnderXvfb) {
    std::string xvfb = XVFB_RUN;
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    auto dir = TempFolder("window");
    std::string command = "timeout 60 " + Quoted(xvfb) + " -a " + App() + " --frames 30 --data " +
                          Quoted((dir / "data").string());
    Outcome run;
    // Parallel tests may race xvfb-run for a display number; that is not the app failing.
    for (int attempt = 0; attempt < 3; ++attempt) {
        run = RunShell(command);
        // Only a failed Xvfb start is tried again, three runs at most; an app failure leaves the
        // loop at once and reaches the expectations below.
        if (run.output.find("Xvfb failed to start") == std::string::npos) break;
    }
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("No display"), std::string::npos) << run.output;
}
