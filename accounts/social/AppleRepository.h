#pragma once

#include "accounts/social/AppleBean.h"
#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace accounts {

class AppleService;
class LoginService;

// Keeps the Apple profile of the last sign-in for the run: Apple gives the names and the address
// only at the first authorisation.
class AppleRepository : public foundation::RepositoryProviderComponent {
public:
    AppleRepository();
    ~AppleRepository() override;

    // The cached profile when there is one and fetch is false; otherwise Apple's sign-in with
    // nonce (the hashed one), merged with the cached names of the same Apple ID, cached and
    // delivered on the main thread.
    platform::rx::Observable<AppleBean> LoginApple(const std::string& nonce, bool fetch);
    AppleService& Service() { return *appleService; }

    void Ping() override {}

    std::optional<AppleBean> appleBean;

private:
    std::unique_ptr<AppleService> appleService;
    std::unique_ptr<LoginService> loginService;
};

} // namespace accounts
