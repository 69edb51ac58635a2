/*
 * Turns script text into a list of ScriptCommand values, or into the reason the first bad line
 * can't be read. Load checks and reads the file and hands its bytes to Parse, which cuts them into
 * trimmed lines and gives each one that is neither blank nor a comment to ParseLine. ParseLine
 * looks up the verb, then takes the arguments word by word from one shrinking string_view. That
 * view points into the caller's text, so what a command keeps is copied into its own strings. No
 * target is looked up here: a category that matches nothing on screen still parses.
 */
#include "platform/driver/HeadlessScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace platform::driver {

namespace {

using Kind = ScriptCommand::Kind;

// Far beyond any list, and well inside what a float holds exactly enough.
constexpr double MAX_SCROLL = 100000;
// Far beyond any script a person writes; a wrong file (a device, a disk image) stops here.
constexpr size_t MAX_SCRIPT_BYTES = 16 * 1024 * 1024;
// Far beyond any script, and frame counts an int holds.
constexpr double MAX_WAIT_MILLIS = 3600.0 * 1000.0;
constexpr double MAX_WAIT_FRAMES = 1e6;

// Carriage return counts as blank, so a line ending in CR LF loses its CR when trimmed. Newline is
// left out because Parse has already split on it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first word; rest keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    // When rest has run out the word is empty; ParseNumber and ParseTarget reject that just as
    // they reject a malformed word.
    std::string_view word = rest.substr(0, end);
    // Trimmed again so that rest.empty() tells the caller whether anything but blanks is left.
    rest = Trim(rest.substr(end));
    return word;
}

bool ParseNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12px" stops at 'p' and fails. from_chars takes "inf" and
    // "nan" for a double, so isfinite turns those away; it takes a leading minus but no plus.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// "Category/Name": both parts non-empty.
bool ParseTarget(std::string_view word, ScriptCommand& command, std::string& reason) {
    // The first slash splits, so a name may hold more of them: "Menu/Tab/1" gives category "Menu"
    // and name "Tab/1".
    size_t slash = word.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == word.size()) {
        reason = "expected Category/Name, found \"" + std::string(word) + "\"";
        return false;
    }
    command.category = std::string(word.substr(0, slash));
    command.name = std::string(word.substr(slash + 1));
    return true;
}

bool ParseWait(std::string_view word, ScriptCommand& command, std::string& reason) {
    double value = 0;
    bool frames = false;
    // A suffix whose number does not fit falls through to the next branch, so "-5s", "2.5f" and a
    // bare "500" all end in the error below. Time may have fractions: "1.5s" gives waitMillis 1500
    // and leaves waitFrames at 0.
    if (word.ends_with("ms") && ParseNumber(word.substr(0, word.size() - 2), value) && value >= 0) {
        command.waitMillis = value;
    } else if (word.ends_with("s") && ParseNumber(word.substr(0, word.size() - 1), value) && value >= 0) {
        command.waitMillis = value * 1000.0;
    } else if (word.ends_with("f") && ParseNumber(word.substr(0, word.size() - 1), value) && value >= 0 &&
               value == std::floor(value)) {
        frames = true;
    } else {
        reason = "expected a duration such as 500ms, 2s or 10f, found \"" + std::string(word) + "\"";
        return false;
    }
    // Tested before the cast to int below, which is undefined for a double beyond int's range. The
    // limits are inclusive: "3600s" is 3600000 ms and passes, "3601s" fails.
    if (frames ? value > MAX_WAIT_FRAMES : command.waitMillis > MAX_WAIT_MILLIS) {
        reason = "a wait lasts at most an hour (3600s) or " + std::to_string(static_cast<int>(MAX_WAIT_FRAMES)) +
                 " frames, found \"" + std::string(word) + "\"";
        command.waitMillis = 0;
        return false;
    }
    if (frames) command.waitFrames = static_cast<int>(value);
    return true;
}

bool ParseLine(std::string_view body, ScriptCommand& command, std::string& reason) {
    // The keys view string literals, which outlive the static map. Verbs match in exact case.
    static const std::map<std::string_view, Kind, std::less<>> kinds{
        {"wait", Kind::Wait},     {"tap", Kind::Tap},
        {"tap-at", Kind::TapAt},  {"scroll", Kind::Scroll},
        {"swipe", Kind::Swipe},   {"release", Kind::Release},
        {"type", Kind::Type},     {"key", Kind::Key},
        {"back", Kind::Back},
        {"shot", Kind::Shot},     {"expect-visible", Kind::ExpectVisible},
        {"expect-hidden", Kind::ExpectHidden}, {"expect-text", Kind::ExpectText},
        {"scene", Kind::Scene},
    };
    std::string_view rest = body;
    std::string_view verb = NextWord(rest);
    auto found = kinds.find(verb);
    if (found == kinds.end()) {
        reason = "unknown command \"" + std::string(verb) + "\"";
        return false;
    }
    command.kind = found->second;
    // Called once the arguments have been taken from rest. The && in the cases below fixes that
    // order and keeps this message from replacing the reason for a bad argument.
    auto noMore = [&] {
        if (rest.empty()) return true;
        reason = "unexpected \"" + std::string(rest) + "\" at the end";
        return false;
    };
    switch (command.kind) {
    case Kind::Wait:
        return ParseWait(NextWord(rest), command, reason) && noMore();
    case Kind::Tap:
    case Kind::ExpectVisible:
    case Kind::ExpectHidden:
        return ParseTarget(NextWord(rest), command, reason) && noMore();
    case Kind::ExpectText:
        if (!ParseTarget(NextWord(rest), command, reason)) return false;
        if (rest.empty()) {
            reason = "expected the text to look for after Category/Name";
            return false;
        }
        // The text is all that is left of the line with its inner blanks, so there is nothing for
        // noMore to check.
        command.text = std::string(rest);
        return true;
    case Kind::TapAt: {
        double x = 0, y = 0;
        // Declarators in one declaration are evaluated left to right, so xs takes its word before
        // ys does.
        std::string_view xs = NextWord(rest), ys = NextWord(rest);
        if (!ParseNumber(xs, x) || !ParseNumber(ys, y)) {
            reason = "expected two numbers X Y (logical coordinates)";
            return false;
        }
        command.point = {static_cast<float>(x), static_cast<float>(y)};
        return noMore();
    }
    case Kind::Scroll: {
        if (!ParseTarget(NextWord(rest), command, reason)) return false;
        double dx = 0, dy = 0;
        std::string_view xs = NextWord(rest), ys = NextWord(rest);
        if (!ParseNumber(xs, dx) || !ParseNumber(ys, dy)) {
            reason = "expected two numbers DX DY after Category/Name (logical px; positive DY shows content "
                     "further down)";
            return false;
        }
        // The bound holds in both directions and is inclusive: -100000 passes, 100001 fails.
        if (std::fabs(dx) > MAX_SCROLL || std::fabs(dy) > MAX_SCROLL) {
            reason = "a scroll goes at most " + std::to_string(static_cast<int>(MAX_SCROLL)) + " px each way";
            return false;
        }
        // A single zero is fine: "0 300" scrolls along y alone.
        if (dx == 0 && dy == 0) {
            reason = "a scroll of 0 0 moves nothing";
            return false;
        }
        command.delta = {static_cast<float>(dx), static_cast<float>(dy)};
        return noMore();
    }
    case Kind::Swipe: {
        if (!ParseTarget(NextWord(rest), command, reason)) return false;
        double dx = 0, dy = 0;
        std::string_view xs = NextWord(rest), ys = NextWord(rest);
        if (!ParseNumber(xs, dx) || !ParseNumber(ys, dy)) {
            reason = "expected two numbers DX DY after Category/Name (the finger's movement, logical px, y down)";
            return false;
        }
        if (std::fabs(dx) > MAX_SCROLL || std::fabs(dy) > MAX_SCROLL) {
            reason = "a swipe goes at most " + std::to_string(static_cast<int>(MAX_SCROLL)) + " px each way";
            return false;
        }
        if (dx == 0 && dy == 0) {
            reason = "a swipe of 0 0 moves nothing";
            return false;
        }
        // Stored in move, not delta: this is the way the finger goes, with y down, while a
        // scroll's positive y shows content further down.
        command.move = {static_cast<float>(dx), static_cast<float>(dy)};
        // An empty word means the option was left out and hold keeps its default of false.
        // Anything after "hold" is caught by noMore.
        std::string_view extra = NextWord(rest);
        if (extra == "hold") {
            command.hold = true;
        } else if (!extra.empty()) {
            reason = "expected nothing or \"hold\" after DX DY, found \"" + std::string(extra) + "\"";
            return false;
        }
        return noMore();
    }
    case Kind::Release:
        return noMore();
    case Kind::Type:
        if (rest.empty()) {
            reason = "expected the text to type";
            return false;
        }
        // A '#' in here is typed as text, since a comment is recognised only at the start of a
        // line.
        command.text = std::string(rest);
        return true;
    case Kind::Key: {
        std::string_view key = NextWord(rest);
        if (key == "Enter") {
            command.key = runtime::TextInputEvent::Kind::Enter;
        } else if (key == "Backspace") {
            command.key = runtime::TextInputEvent::Kind::Backspace;
        } else {
            reason = "expected Enter or Backspace, found \"" + std::string(key) + "\"";
            return false;
        }
        return noMore();
    }
    case Kind::Back:
        return noMore();
    case Kind::Shot:
        command.name = std::string(NextWord(rest));
        // Checked while parsing, so a bad name is reported before any command of the script has
        // run. An empty name fails here too, so a missing one needs no test of its own.
        if (!HeadlessScript::IsValidShotName(command.name)) {
            reason = "a shot name is letters, digits, '.', '_' and '-', found \"" + command.name + "\"";
            return false;
        }
        return noMore();
    case Kind::Scene:
        command.name = std::string(NextWord(rest));
        if (command.name.empty()) {
            reason = "expected a scene name";
            return false;
        }
        return noMore();
    }
    // The cases above all return, so only a kind without a case gets here.
    return false;
}

} // namespace

// No path separator is accepted, so the name stays within one folder, and refusing a leading '.'
// rules out "." and "..". "v1.2_menu-open" passes; "a/b" and ".shot" do not.
bool HeadlessScript::IsValidShotName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        // isalnum is undefined for negative values, which a plain char may hold for bytes beyond
        // ASCII, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

std::optional<HeadlessScript> HeadlessScript::Parse(std::string_view source, std::string* error) {
    HeadlessScript script;
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3); // a byte-order mark from an editor
    int lineNumber = 0;
    // With <= and the cut to source.size(), a last line without a newline is still read: for
    // "a\nb" start goes 0, 2, then 4, which ends the loop. A text ending in a newline yields one
    // more empty line, which is skipped.
    for (size_t start = 0; start <= source.size();) {
        size_t end = std::min(source.find('\n', start), source.size());
        std::string_view body = Trim(source.substr(start, end - start));
        start = end + 1;
        // Counted before the skip below, so blank and comment lines have numbers too and the
        // reported one matches an editor's.
        ++lineNumber;
        if (body.empty() || body.front() == '#') continue;
        ScriptCommand command;
        command.lineNumber = lineNumber;
        command.line = std::string(body);
        std::string reason;
        if (!ParseLine(body, command, reason)) {
            if (error) *error = "line " + std::to_string(lineNumber) + ": " + command.line + ": " + reason;
            return std::nullopt;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::optional<HeadlessScript> HeadlessScript::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<HeadlessScript> {
        if (error) *error = "cannot read the script " + path + ": " + reason;
        return std::nullopt;
    };
    std::error_code ec;
    // The error_code overload reports a failed lookup in ec instead of throwing.
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return fail(ec ? ec.message() : "No such file or directory");
    // Opening a folder succeeds and reads as empty: a script of no commands that passes.
    if (std::filesystem::is_directory(status)) return fail("it is a folder, not a file");
    // fclose is the deleter, so each return below closes the file; a null file is not passed to
    // it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return fail(std::strerror(errno));
    std::string content;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) {
        // Tested before appending, so content never grows past the limit even if the path has no
        // end, as with a device. A file of exactly the limit passes.
        if (content.size() + n > MAX_SCRIPT_BYTES) return fail("it is larger than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes");
        content.append(buffer, n);
    }
    // fread returns 0 at the end and on an error alike; without this test a read that broke off
    // would run as a shorter script.
    if (std::ferror(file.get())) return fail(std::strerror(errno));
    std::string parseError;
    auto script = Parse(content, &parseError);
    if (!script && error) *error = path + ": " + parseError;
    return script;
}

} // namespace platform::driver
