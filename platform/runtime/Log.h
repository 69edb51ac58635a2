#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::runtime {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log, callable from any thread. Lines at or above the stderr level go to stderr;
// every line also goes to the sink when one is set (tests capture through it).
class Log {
public:
    using Sink = std::function<void(LogLevel level, const std::string& message)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Returns the sink it replaces, so a scoped capture can put it back.
    static Sink SetSink(Sink sink);
    static void SetStderrLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};

} // namespace platform::runtime
