#pragma once

#include "platform/runtime/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

// Collects log lines while alive (and keeps stderr quiet below Error).
class LogCapture {
public:
    LogCapture() {
        previous = platform::runtime::Log::SetSink(
            [this](platform::runtime::LogLevel level, const std::string& line) {
                std::lock_guard lock(mutex);
                lines.push_back({level, line});
            });
        platform::runtime::Log::SetStderrLevel(platform::runtime::LogLevel::Error);
    }
    ~LogCapture() {
        platform::runtime::Log::SetSink(std::move(previous));
        platform::runtime::Log::SetStderrLevel(platform::runtime::LogLevel::Info);
    }

    int Count(platform::runtime::LogLevel level, const std::string& fragment = "") const {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
            return l.level == level && l.text.find(fragment) != std::string::npos;
        }));
    }

private:
    struct Line {
        platform::runtime::LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex;
    std::vector<Line> lines;
    platform::runtime::Log::Sink previous;
};
