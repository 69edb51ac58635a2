#pragma once

#include "platform/social/LocalAccount.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

// What the providers' sign-in screens are on this device: a choice among local test accounts,
// or cancel. It draws nothing; whoever shows it (the app's login view, a test, the headless
// driver) installs a presenter and answers with Choose or Cancel. One request at a time: a new
// request cancels the one still open. Main thread only.
class LocalAccountPicker {
public:
    // nullopt: the person cancelled.
    using Answer = std::function<void(const std::optional<LocalAccount>& account)>;
    // Called when a request opens (shown true) and when it is answered (shown false).
    using Presenter = std::function<void(bool shown)>;

    LocalAccountPicker();
    explicit LocalAccountPicker(std::vector<LocalAccount> accounts);

    // Three Thai test persons; the last one keeps its e-mail address from Facebook.
    static std::vector<LocalAccount> DefaultAccounts();

    const std::vector<LocalAccount>& Accounts() const { return accounts; }
    void SetAccounts(std::vector<LocalAccount> value) { accounts = std::move(value); }
    void SetPresenter(Presenter value) { presenter = std::move(value); }

    // Opens a request; provider is "Facebook" or "Apple", for the presenter's title.
    void Request(std::string provider, Answer answer);
    bool IsOpen() const { return static_cast<bool>(pending); }
    const std::string& Provider() const { return provider; }

    // Answers the open request; false when none is open or index is out of range (nothing happens).
    bool Choose(std::size_t index);
    bool ChooseByEmail(const std::string& email);
    bool Cancel();

private:
    bool Deliver(const std::optional<LocalAccount>& account);

    std::vector<LocalAccount> accounts;
    Presenter presenter;
    Answer pending;
    std::string provider;
};

} // namespace platform::social
