#pragma once

#include "accounts/social/FacebookBean.h"
#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <optional>

namespace accounts {

class FacebookService;
class LoginService;

// Keeps the profile of the last Facebook sign-in of the run.
class FacebookRepository : public foundation::RepositoryProviderComponent {
public:
    FacebookRepository();
    ~FacebookRepository() override;

    // The cached profile when there is one and fetch is false; otherwise Facebook's sign-in,
    // cached and delivered on the main thread.
    platform::rx::Observable<FacebookBean> LoginFaceBook(bool fetch);
    FacebookService& Service() { return *facebookService; }

    void Ping() override {}

    std::optional<FacebookBean> facebookBean;

private:
    std::unique_ptr<FacebookService> facebookService;
    std::unique_ptr<LoginService> loginService;
};

} // namespace accounts
