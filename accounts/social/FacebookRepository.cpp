/*
 * Puts a cache of one profile in front of the Facebook service, so a caller chooses between the
 * kept profile and a new sign-in.
 */
#include "accounts/social/FacebookRepository.h"

#include "accounts/signin/LoginService.h"
#include "accounts/social/FacebookService.h"
#include "platform/rx/Factories.h"

namespace accounts {

namespace rx = platform::rx;

FacebookRepository::FacebookRepository()
    : facebookService(std::make_unique<FacebookService>()), loginService(std::make_unique<LoginService>()) {}

FacebookRepository::~FacebookRepository() = default;

rx::Observable<FacebookBean> FacebookRepository::LoginFaceBook(bool fetch) {
    // Deferred, so the cache is looked at on each subscription, not when the stream is made.
    return rx::Defer<FacebookBean>([this, fetch]() -> rx::Observable<FacebookBean> {
        if (facebookBean && !fetch) {
            return rx::Return(*facebookBean);
        }
        // The thread switch comes before Do, so the cache is written on the main thread.
        return facebookService->Login().ObserveOnMainThread().Do([this](const FacebookBean& bean) { facebookBean = bean; });
    });
}

} // namespace accounts
