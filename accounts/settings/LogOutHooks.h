#pragma once

#include <functional>
#include <string>

namespace accounts {

// What other features forget of the user at log-out (the home screen's greeting, tap counter and
// quiz flags). Those features sit above the accounts and add theirs, once at start-up, by name:
// adding the same name again replaces it.
class LogOutHooks {
public:
    static void Add(const std::string& name, std::function<void()> reset);
    // Every hook, in the order first added.
    static void Run();
};

} // namespace accounts
