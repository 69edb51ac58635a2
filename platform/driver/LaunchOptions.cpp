/*
 * Reads the command line into a LaunchOptions, or gives the reason it can't be used, and writes
 * the help text. Parse takes the arguments once from left to right and only then checks which
 * options go together, since they may come in any order. A repeated option overwrites its earlier
 * value.
 */
#include "platform/driver/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace platform::driver {

std::optional<LaunchOptions> LaunchOptions::Parse(int argc, const char* const* argv, std::string* error) {
    LaunchOptions options;
    auto fail = [&](std::string reason) -> std::optional<LaunchOptions> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. A leading dash is not looked at: "--script --shots out" takes "--shots" as
        // the file, then fails on "out".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return !into.empty();
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return fail("--script needs a file");
        } else if (arg == "--shots") {
            if (!value(options.shotsFolder)) return fail("--shots needs a folder");
        } else if (arg == "--data") {
            if (!value(options.dataFolder)) return fail("--data needs a folder");
        } else if (arg == "--frames") {
            std::string count;
            if (!value(count)) return fail("--frames needs a number");
            auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), options.frames);
            // "10x" is caught by end and a number too large for the field by ec. Zero is refused
            // because in frames it means no limit.
            if (ec != std::errc() || end != count.data() + count.size() || options.frames <= 0) {
                return fail("--frames needs a positive number, not \"" + count + "\"");
            }
        } else {
            return fail("unknown option \"" + std::string(arg) + "\"");
        }
    }
    // Help comes before the combination checks, so "--headless --help" succeeds without a script;
    // an unknown option before or after it still fails.
    if (options.help) return options;
    if (options.headless && (options.scriptPath.empty() || options.shotsFolder.empty())) {
        return fail("--headless needs --script FILE and --shots DIR");
    }
    if (!options.headless && (!options.scriptPath.empty() || !options.shotsFolder.empty())) {
        return fail("--script and --shots belong to --headless");
    }
    return options;
}

std::string LaunchOptions::Usage(const std::string& program) {
    return "Usage:\n"
           "  " + program + " [--data DIR] [--frames N]\n"
           "      opens the app's window (needs a display); --frames quits after N frames\n"
           "  " + program + " --headless --script FILE --shots DIR [--data DIR]\n"
           "      runs the script without a display and writes its screenshots into DIR\n"
           "Script lines: wait 500ms | wait 2s | wait 10f, tap Category/Name, tap-at X Y,\n"
           "  scroll Category/Name DX DY (positive DY shows content further down), type TEXT,\n"
           "  key Enter | key Backspace, back, shot NAME, expect-visible Category/Name,\n"
           "  expect-hidden Category/Name, expect-text Category/Name TEXT, scene NAME, # comment\n";
}

} // namespace platform::driver
