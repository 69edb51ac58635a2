/*
 * Writes log lines to stderr and to an optional sink, with one mutex guarding the sink, the
 * threshold and the stderr output.
 */
#include "platform/runtime/Log.h"

#include <cstdio>
#include <mutex>

namespace platform::runtime {

namespace {
std::mutex logMutex;
Log::Sink sink;
LogLevel stderrLevel = LogLevel::Info;
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::string line(message);
    Sink current;
    {
        std::lock_guard lock(logMutex);
        // Relies on the enum being declared from least to most severe.
        if (level >= stderrLevel) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
        }
        // The copy keeps the callable alive if another thread replaces the sink meanwhile; that
        // thread's old sink may still receive this line.
        current = sink;
    }
    // Outside the lock: a sink may log or take its own locks.
    if (current) {
        current(level, line);
    }
}

Log::Sink Log::SetSink(Sink newSink) {
    std::lock_guard lock(logMutex);
    Sink previous = std::move(sink);
    sink = std::move(newSink);
    return previous;
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(logMutex);
    stderrLevel = level;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

} // namespace platform::runtime
