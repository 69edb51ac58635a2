/*
 * Chains the Apple sign-in: Apple's own screen, then the sign-in service, then the test for a user
 * document. The other methods pass straight on to the AppleService held by the repository. Both
 * repositories are looked up together on first use.
 */
#include "accounts/social/ApplePod.h"

#include "accounts/record/UserRepository.h"
#include "accounts/social/AppleRepository.h"
#include "accounts/social/AppleService.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/text/GenerateRandom.h"
#include "platform/rx/Factories.h"

namespace accounts {

using foundation::GenerateRandom;
using foundation::RepositoryProvider;
using platform::backend::UserInfo;
namespace rx = platform::rx;

namespace {
constexpr int RAW_NONCE_LENGTH = 32;
}

// Also sets userRepository, so that pointer may be used only after this has been called.
AppleRepository& ApplePod::Repository() const {
    if (!appleRepository) {
        appleRepository = &RepositoryProvider::Instance().Get<AppleRepository>();
        userRepository = &RepositoryProvider::Instance().Get<UserRepository>();
    }
    return *appleRepository;
}

rx::Observable<bool> ApplePod::Init() { return Repository().Service().Init(); }

bool ApplePod::IsAlreadyLoginApple() const { return Repository().Service().IsAlreadyLoginApple(); }

rx::Observable<bool> ApplePod::CheckCredential() { return Repository().Service().CheckCredentialStatusForUserId(); }

rx::Observable<bool> ApplePod::Login() {
    // Deferred, so each subscription makes its own nonce and starts a sign-in of its own.
    return rx::Defer<bool>([this] {
        AppleRepository& repository = Repository();
        // A fresh nonce per sign-in: Apple gets its hash, the sign-in service the raw text.
        std::string rawNonce = GenerateRandom::GenerateRandomString(RAW_NONCE_LENGTH);
        std::string hashedNonce = GenerateRandom::GenerateSHA256NonceFromRawNonce(rawNonce);
        // True bypasses the cached profile: the credential has to come from a request made with
        // this nonce. The profile is then stored in AppleBean before the service is asked, so it
        // stays set even when a later step fails.
        return repository.LoginApple(hashedNonce, true)
            .Do([this](const ::accounts::AppleBean& bean) { AppleBean = bean; })
            .ContinueWith([this, rawNonce](const ::accounts::AppleBean& bean) { return userRepository->LoginApple(bean, rawNonce); })
            .ContinueWith([this](const UserInfo&) { return userRepository->IsRegister(); });
    });
}

void ApplePod::LogOut() { Repository().Service().LogOut(); }

platform::social::LocalAppleAuthManager* ApplePod::GetIAppleAuth() const { return Repository().Service().AppleAuthManager(); }

} // namespace accounts
