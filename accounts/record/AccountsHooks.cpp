#include "accounts/record/AccountsHooks.h"

#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "diary/entries/DiaryRepository.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/robot/BotGender.h"
#include "foundation/startup/UserRecordHook.h"

namespace accounts {

void AccountsHooks::Install() {
    foundation::UserRecordHook& userRecord = foundation::UserRecordHook::Current();
    userRecord.fetch = [] { foundation::PodProvider::Instance().Get<UserPod>().FetchData(); };
    userRecord.readIsFemaleRobot = [] {
        return foundation::PodProvider::Instance().Get<UserPod>().GetUserData(false).Select(
            [](const std::shared_ptr<UserBean>& user) { return user && user->botGender == foundation::BotGender::Female; });
    };
    diary::DiaryRepository::SetSignedInUserSource([] {
        const UserRepository& users = foundation::RepositoryProvider::Instance().Get<UserRepository>();
        return users.user ? users.user->UserId() : std::string();
    });
}

} // namespace accounts
