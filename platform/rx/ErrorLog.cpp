#include "platform/rx/ErrorLog.h"

#include <cstdio>
#include <mutex>

namespace platform::rx {

namespace {

std::mutex logMutex;
std::function<void(const std::string&)> errorLog;

void WriteToStderr(const std::string& message) {
    std::fprintf(stderr, "[rx] %s\n", message.c_str());
}

} // namespace

void SetErrorLog(std::function<void(const std::string&)> log) {
    std::lock_guard lock(logMutex);
    errorLog = std::move(log);
}

void LogError(const std::string& message) {
    std::function<void(const std::string&)> log;
    {
        std::lock_guard lock(logMutex);
        log = errorLog;
    }
    if (!log) {
        WriteToStderr(message);
        return;
    }
    try {
        log(message);
    } catch (...) {
        // The hook itself failed: the message must still go somewhere.
        WriteToStderr(message);
    }
}

std::string ErrorMessage(std::exception_ptr error) {
    if (!error) {
        return "(no error)";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error (not a std::exception)";
    }
}

} // namespace platform::rx
