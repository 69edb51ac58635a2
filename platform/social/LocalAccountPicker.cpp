/*
 * Holds one open sign-in request and hands its answer to the requester. Request stores the answer
 * callback and shows the screen; Choose, ChooseByEmail and Cancel all end in Deliver, which closes
 * the request before calling back.
 */
#include "platform/social/LocalAccountPicker.h"

namespace platform::social {

LocalAccountPicker::LocalAccountPicker() : LocalAccountPicker(DefaultAccounts()) {}

LocalAccountPicker::LocalAccountPicker(std::vector<LocalAccount> accounts) : accounts(std::move(accounts)) {}

std::vector<LocalAccount> LocalAccountPicker::DefaultAccounts() {
    return {
        {"somchai.test@example.com", "สมชาย", "ใจดี", true},
        {"ploy.test@example.com", "พลอย", "สุขใจ", true},
        {"private.test@example.com", "Nok", "Private", false},
    };
}

void LocalAccountPicker::Request(std::string providerName, Answer answer) {
    if (pending) {
        Cancel();   // a screen left open when another sign-in starts counts as cancelled
    }
    provider = std::move(providerName);
    pending = std::move(answer);
    // Called last, with provider and pending already set, so a presenter may read the title or
    // answer at once.
    if (presenter) {
        presenter(true);
    }
}

bool LocalAccountPicker::Choose(std::size_t index) {
    if (!pending || index >= accounts.size()) {
        return false;
    }
    return Deliver(accounts[index]);
}

bool LocalAccountPicker::ChooseByEmail(const std::string& email) {
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        // Exact, case-sensitive comparison; with duplicate addresses the first account wins.
        if (accounts[i].email == email) {
            return Choose(i);
        }
    }
    return false;
}

bool LocalAccountPicker::Cancel() { return pending ? Deliver(std::nullopt) : false; }

bool LocalAccountPicker::Deliver(const std::optional<LocalAccount>& account) {
    // Taken first: the answer may open the next request.
    Answer answer = std::move(pending);
    // A moved-from std::function has an unspecified value; clearing it makes IsOpen false.
    pending = nullptr;
    if (presenter) {
        // Hidden before the answer runs: if the answer opens another request, its presenter(true)
        // is then the last notice.
        presenter(false);
    }
    answer(account);
    return true;
}

} // namespace platform::social
