/*
 * Checks how script text becomes a list of commands, and how bad text or an unreadable file is
 * refused with a message. Parse takes the text itself and Load takes a path; both give an empty
 * result on failure and put the reason into the error string. A command carries its kind, its
 * source line and number, and the fields which that kind uses, so the tests look at those fields
 * and nothing is played against a scene.
 */
#include "platform/driver/HeadlessScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

using platform::driver::HeadlessScript;
using platform::driver::ScriptCommand;
using Kind = ScriptCommand::Kind;
using Key = platform::runtime::TextInputEvent::Kind;

TEST(HeadlessScriptTest, ParsesEveryCommandAndKeepsLineNumbers) {
    std::string error;
    // An editor's byte-order mark is not part of the first line.
    auto script = HeadlessScript::Parse(
        "\xEF\xBB\xBF# a comment\n"
        "wait 500ms\n"
        "  wait 2s  \r\n"
        "wait 10f\n"
        "\n"
        "tap Home/Start\n"
        "tap-at 540 960.5\n"
        "type สวัสดี  ครับ\n"
        "key Enter\n"
        "key Backspace\n"
        "back\n"
        "shot home-1.final\n"
        "expect-visible Home/Panel\n"
        "expect-hidden Home/Panel\n"
        "expect-text Home/Panel ได้รับ 50 แต้ม\n"
        "scene HomeScene",
        &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    // The source has 16 lines; the comment and the empty line give no command, which leaves 14.
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].waitMillis, 500);
    EXPECT_EQ(c[0].lineNumber, 2);
    EXPECT_EQ(c[1].waitMillis, 2000);
    // The stored line has lost its indentation, its trailing spaces and the carriage return of a
    // Windows line ending.
    EXPECT_EQ(c[1].line, "wait 2s");
    EXPECT_EQ(c[2].waitFrames, 10);
    // Frames and milliseconds are separate fields: a wait in frames leaves the milliseconds at 0.
    EXPECT_EQ(c[2].waitMillis, 0);
    EXPECT_EQ(c[3].kind, Kind::Tap);
    EXPECT_EQ(c[3].category, "Home");
    EXPECT_EQ(c[3].name, "Start");
    EXPECT_EQ(c[3].lineNumber, 6);
    EXPECT_EQ(c[4].kind, Kind::TapAt);
    EXPECT_EQ(c[4].point.x, 540);
    EXPECT_EQ(c[4].point.y, 960.5f);
    // The text is the rest of the line as written and not a list of words, so the double space
    // inside it survives.
    EXPECT_EQ(c[5].text, "สวัสดี  ครับ");
    EXPECT_EQ(c[6].key, Key::Enter);
    EXPECT_EQ(c[7].key, Key::Backspace);
    EXPECT_EQ(c[8].kind, Kind::Back);
    EXPECT_EQ(c[9].kind, Kind::Shot);
    EXPECT_EQ(c[9].name, "home-1.final");
    EXPECT_EQ(c[10].kind, Kind::ExpectVisible);
    EXPECT_EQ(c[11].kind, Kind::ExpectHidden);
    EXPECT_EQ(c[12].kind, Kind::ExpectText);
    EXPECT_EQ(c[12].text, "ได้รับ 50 แต้ม");
    EXPECT_EQ(c[13].kind, Kind::Scene);
    EXPECT_EQ(c[13].name, "HomeScene");
    // The last line has no line break after it and still counts.
    EXPECT_EQ(c[13].lineNumber, 16);
}

TEST(HeadlessScriptTest, RejectsABadLineNamingIt) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Several cases sit right beside a limit: 3600001 ms and 1000001 frames are each one over.
    // Frames must be whole, so "1.5f" is no duration, while "1e12s" is read as a number and
    // refused for its size. Shot names may not contain a slash or start with a dot, which keeps
    // the files inside the shots folder.
    const Case cases[] = {
        {"jump Home/Start", "unknown command \"jump\""},
        {"wait", "expected a duration"},
        {"wait soon", "expected a duration"},
        {"wait -5ms", "expected a duration"},
        {"wait 1.5f", "expected a duration"},
        {"wait 1e12s", "a wait lasts at most an hour (3600s) or 1000000 frames, found \"1e12s\""},
        {"wait 3600001ms", "a wait lasts at most"},
        {"wait 1000001f", "a wait lasts at most"},
        {"wait 5ms later", "unexpected \"later\""},
        {"tap Home", "expected Category/Name"},
        {"tap Home/Start Button", "unexpected \"Button\""},
        {"tap /Start", "expected Category/Name"},
        {"tap Home/", "expected Category/Name"},
        {"tap-at 10", "expected two numbers"},
        {"tap-at x 10", "expected two numbers"},
        {"type", "expected the text to type"},
        {"key Escape", "expected Enter or Backspace"},
        {"back now", "unexpected \"now\""},
        {"shot ../outside", "a shot name is"},
        {"shot .hidden", "a shot name is"},
        {"shot a/b", "a shot name is"},
        {"shot", "a shot name is"},
        {"expect-text Home/Panel", "expected the text to look for"},
        {"scene", "expected a scene name"},
        {"scroll 0 100", "expected Category/Name"},
        {"scroll Points/History", "expected two numbers DX DY"},
        {"scroll Points/History 100", "expected two numbers DX DY"},
        {"scroll Points/History down 100", "expected two numbers DX DY"},
        {"scroll Points/History 0 inf", "expected two numbers DX DY"},
        {"scroll Points/History 0 1e9", "at most 100000 px"},
        {"scroll Points/History 0 0", "moves nothing"},
        {"scroll Points/History 0 100 slowly", "unexpected \"slowly\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(HeadlessScript::Parse(std::string("# first\nback\n") + c.line + "\nback\n", &error)) << c.line;
        // rfind with position 0 can only match at the very start, so this checks that the message
        // begins with the line number and the line.
        EXPECT_EQ(error.rfind(std::string("line 3: ") + c.line + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Both limits are inclusive and hold for one wait, not for their sum: 3600 s gives exactly
    // 3600000 ms.
    auto longest = HeadlessScript::Parse("wait 3600s\nwait 1000000f", &error);
    ASSERT_TRUE(longest) << error;
    EXPECT_EQ(longest->Commands()[0].waitMillis, 3600000);
    EXPECT_EQ(longest->Commands()[1].waitFrames, 1000000);
}

TEST(HeadlessScriptTest, LoadRefusesWhatIsNoReadableScriptSayingWhy) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("headless-script-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, such as after a failed
    // assertion that returned before the cleanup at the end.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "locked.txt") << "back\n";
    // The file exists but nobody may read it, which tells a refused open apart from a missing
    // file.
    fs::permissions(dir / "locked.txt", fs::perms::none);
    std::ofstream(dir / "good.txt") << "back\nwait 1s\n";
    struct Case {
        fs::path path;
        const char* reason;
    };
    // The last path goes through /dev/null, which is a device and not a folder, so the system
    // reports a different error from that of a missing file.
    std::vector<Case> cases{
        {dir / "folder", "it is a folder, not a file"},
        {dir / "missing.txt", "No such file"},
        {"/dev/null/script.txt", "Not a directory"},
    };
    // Permissions do not hold for root.
    if (::geteuid() != 0) cases.push_back({dir / "locked.txt", "Permission denied"});
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(HeadlessScript::Load(c.path.string(), &error)) << c.path;
        // The message has to start with the full path, followed by the system's or the loader's
        // own reason.
        EXPECT_EQ(error.rfind("cannot read the script " + c.path.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto good = HeadlessScript::Load((dir / "good.txt").string(), &error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->Commands().size(), 2u);
    fs::remove_all(dir);
}

TEST(HeadlessScriptTest, ParsesAScrollWithItsTargetAndDistance) {
    std::string error;
    auto script = HeadlessScript::Parse("scroll Points/History -40 240.5\nscroll Points/History 0 -1920", &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, Kind::Scroll);
    EXPECT_EQ(c[0].category, "Points");
    EXPECT_EQ(c[0].name, "History");
    // Either axis may be negative or fractional. A scroll keeps its distance in delta, while a
    // swipe uses move.
    EXPECT_EQ(c[0].delta, (platform::runtime::Vector2{-40, 240.5f}));
    EXPECT_EQ(c[1].delta, (platform::runtime::Vector2{0, -1920}));
}

TEST(HeadlessScriptTest, ParsesASwipeHeldOrLiftedAndItsRelease) {
    std::string error;
    // The word hold leaves the finger down until a release line; without it the swipe lifts at its
    // end, so hold is false for the third command.
    auto script = HeadlessScript::Parse("swipe Advice/Reader -400 0 hold\nrelease\nswipe Advice/Reader 1000 20", &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, Kind::Swipe);
    EXPECT_EQ(c[0].name, "Reader");
    EXPECT_EQ(c[0].move, (platform::runtime::Vector2{-400, 0}));
    EXPECT_TRUE(c[0].hold);
    EXPECT_EQ(c[1].kind, Kind::Release);
    EXPECT_FALSE(c[2].hold);
    EXPECT_EQ(c[2].move, (platform::runtime::Vector2{1000, 20}));

    // Each bad line is parsed alone. A swipe must cover some distance, and hold is the one word it
    // accepts after the numbers.
    for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
             {"swipe Advice/Reader", "expected two numbers DX DY"},
             {"swipe Advice/Reader 0 0", "moves nothing"},
             {"swipe Advice/Reader 10 0 slowly", "expected nothing or \"hold\""},
             {"release now", "unexpected \"now\""}}) {
        EXPECT_FALSE(HeadlessScript::Parse(line, &error)) << line;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}
