#include "accounts/social/FacebookPod.h"

#include "accounts/record/UserRepository.h"
#include "accounts/social/FacebookRepository.h"
#include "accounts/social/FacebookService.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/rx/Factories.h"

namespace accounts {

using foundation::RepositoryProvider;
using platform::backend::UserInfo;
namespace rx = platform::rx;

void FacebookPod::Init() {
    facebookRepository = &RepositoryProvider::Instance().Get<FacebookRepository>();
    userRepository = &RepositoryProvider::Instance().Get<UserRepository>();
    // Nobody waits for the set-up; a failure was logged by the service, and a sign-in then fails.
    facebookRepository->Service().Init().Subscribe({}, [](std::exception_ptr) {});
}

rx::Observable<bool> FacebookPod::Login() {
    return rx::Defer<bool>([this] {
        facebookRepository = &RepositoryProvider::Instance().Get<FacebookRepository>();
        userRepository = &RepositoryProvider::Instance().Get<UserRepository>();
        // Always Facebook again (fetch true): a cached profile and token may be an earlier
        // person's, and after a log-out the next sign-in must be the one who is now asking.
        return facebookRepository->LoginFaceBook(true)
            .Do([this](const FacebookBean& bean) { facebookBean = bean; })
            .ContinueWith([this](const FacebookBean& bean) { return userRepository->LoginFacebook(bean.accessToken); })
            .ContinueWith([this](const UserInfo&) { return userRepository->IsRegister(); });
    });
}

} // namespace accounts
