/*
 * Keeps named reset callbacks in one process-wide list and runs them in turn.
 */
#include "accounts/settings/LogOutHooks.h"

#include <utility>
#include <vector>

namespace accounts {

namespace {

// Built on first use, so Add works even during static initialisation.
std::vector<std::pair<std::string, std::function<void()>>>& Hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}

} // namespace

void LogOutHooks::Add(const std::string& name, std::function<void()> reset) {
    for (auto& [existing, hook] : Hooks()) {
        if (existing == name) {
            // The replaced hook keeps its old place in the order.
            hook = std::move(reset);
            return;
        }
    }
    Hooks().emplace_back(name, std::move(reset));
}

void LogOutHooks::Run() {
    for (const auto& [name, hook] : Hooks()) {
        if (hook) {
            hook();
        }
    }
}

} // namespace accounts
