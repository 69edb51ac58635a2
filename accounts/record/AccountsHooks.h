#pragma once

namespace accounts {

// Hands the layers below the accounts what they need of the signed-in user: start-up's read of
// the record, the loading screen's robot and the diary's account id. Call once at start-up
// (again is harmless).
class AccountsHooks {
public:
    static void Install();
};

} // namespace accounts
