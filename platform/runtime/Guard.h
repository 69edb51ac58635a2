#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace platform::runtime {

// Runs callbacks so that nothing escapes a frame: an exception is logged at Error level with
// where it came from and its what(), and the caller goes on.
class Guard {
public:
    template <class F> static bool Run(std::string_view where, F&& fn) {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (const std::exception& e) {
            Report(where, e.what());
        } catch (...) {
            Report(where, "unknown exception");
        }
        return false;
    }

    static void Report(std::string_view where, std::string_view what);
};

} // namespace platform::runtime
