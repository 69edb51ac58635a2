/*
 * Serves the user record to the profile panel through a repository that is looked up once, on the
 * first read, and not owned here.
 */
#include "accounts/profile/ProfilePanelPod.h"

#include "accounts/record/UserRepository.h"
#include "foundation/providers/RepositoryProvider.h"

namespace accounts {

platform::rx::Observable<std::shared_ptr<UserBean>> ProfilePanelPod::GetUserData(bool isFetch) {
    return Repository().GetUserData(isFetch);
}

UserRepository& ProfilePanelPod::Repository() {
    if (!userRepository) {
        userRepository = &foundation::RepositoryProvider::Instance().Get<UserRepository>();
    }
    return *userRepository;
}

} // namespace accounts
