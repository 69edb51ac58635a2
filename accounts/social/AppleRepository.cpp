/*
 * Runs Apple's sign-in through AppleService and keeps the resulting profile in appleBean, filling
 * in names Apple left out from the earlier one.
 */
#include "accounts/social/AppleRepository.h"

#include "accounts/signin/LoginService.h"
#include "accounts/social/AppleService.h"
#include "platform/rx/Factories.h"

namespace accounts {

using platform::social::AppleIdCredential;
namespace rx = platform::rx;

AppleRepository::AppleRepository()
    : appleService(std::make_unique<AppleService>()), loginService(std::make_unique<LoginService>()) {}

AppleRepository::~AppleRepository() = default;

rx::Observable<AppleBean> AppleRepository::LoginApple(const std::string& nonce, bool fetch) {
    return rx::Defer<AppleBean>([this, nonce, fetch]() -> rx::Observable<AppleBean> {
        if (appleBean && !fetch) {
            return rx::Return(*appleBean);
        }
        // The move to the main thread comes before Select, so appleBean is read and written there.
        return appleService->SignInWithApple(nonce).ObserveOnMainThread().Select([this](const AppleIdCredential& credential) {
            // SetupAppleData gives nothing only for a missing credential, and one is always passed
            // here.
            AppleBean bean = *AppleService::SetupAppleData(credential.user, credential);
            // Apple names the person only at the first authorisation; keep those names for the run.
            if (appleBean && appleBean->id == bean.id && bean.first_name.empty()) {
                bean.first_name = appleBean->first_name;
                bean.last_name = appleBean->last_name;
                bean.email = appleBean->email;
            }
            appleBean = bean;
            return bean;
        });
    });
}

} // namespace accounts
