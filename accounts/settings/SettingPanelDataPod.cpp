/*
 * Carries out the sign-out and the removal of a deleted account's local rows for the settings
 * panel. Signing out is left to the Apple and user pods, while the rows are deleted directly in
 * the local database.
 */
#include "accounts/settings/SettingPanelDataPod.h"

#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "accounts/social/ApplePod.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/runtime/Log.h"
#include "platform/social/AppleSignInSupport.h"

#include <exception>

namespace accounts {

SettingPanelDataPod::SettingPanelDataPod()
    : userRepository(foundation::RepositoryProvider::Instance().Get<UserRepository>()),
      userpod(foundation::PodProvider::Instance().Get<UserPod>()),
      applePod(foundation::PodProvider::Instance().Get<ApplePod>()) {}

platform::rx::Observable<std::shared_ptr<UserBean>> SettingPanelDataPod::GetUserData() {
    return userpod.GetUserData(false);
}

void SettingPanelDataPod::Logout() {
    if (platform::social::AppleSignInSupport::IsCurrentPlatformSupported()) {
        applePod.LogOut();
    }
    // "IsLogin" 0, the store saved, then the sign-out.
    userpod.LogOut();
}

void SettingPanelDataPod::ForgetLocalData(const std::string& userId) {
    // An empty id names no account, and without a database instance there is nothing to delete.
    if (userId.empty() || !foundation::DataBaseManager::HasInstance()) {
        return;
    }
    for (const char* table : {"Diary", "UserLogin"}) {
        // The try sits inside the loop, so a failure on Diary still lets UserLogin be cleared.
        try {
            // A placeholder cannot stand for a table name, so that part comes from the fixed list
            // above and only the id is bound.
            foundation::DataBaseManager::Instance().DB().Execute(std::string("DELETE FROM ") + table + " WHERE userId = ?",
                                                                 {foundation::DbValue(userId)});
        } catch (const std::exception& e) {
            // A table that was never made holds nothing of the account.
            platform::runtime::Log::Warning(std::string("Settings: local rows of ") + table +
                                            " not removed: " + e.what());
        }
    }
}

} // namespace accounts
