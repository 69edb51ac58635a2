/*
 * Holds the tutorial list, the chosen index and the user's seen list for the manager and the
 * views. The streams update the seen list as values pass, so callers must subscribe.
 */
#include "home/tutorial/TutorialsPod.h"

#include "accounts/record/UserRepository.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/TextAsset.h"

namespace home {

TutorialsPod::TutorialsPod() : userRepository(foundation::RepositoryProvider::Instance().Get<accounts::UserRepository>()) {}

platform::rx::Observable<TutorialsDataList> TutorialsPod::GetTutorialsData() {
    // A parse failure inside Select reaches the subscriber as an error.
    return foundation::ResourceManager::Instance()
        .LoadObservable<foundation::TextAsset>(TutorialsDataList::ASSET_KEY)
        .Select([](const foundation::TextAsset& asset) { return TutorialsDataList::Parse(asset.text); });
}

platform::rx::Observable<std::shared_ptr<accounts::UserBean>> TutorialsPod::GetUserData(bool isFetch) {
    return userRepository.GetUserData(isFetch).Do([this](const std::shared_ptr<accounts::UserBean>& user) {
        // Without a user the previous seen list stays.
        if (user) {
            saveTutorial = user->saveTutorial;
        }
    });
}

platform::rx::Observable<platform::rx::Unit> TutorialsPod::UpdateSaveTutorial(std::vector<int32_t> list) {
    // The local copy changes only once the write reports success.
    return userRepository.UpdateSaveTutorial(list).Do([this, list](platform::rx::Unit) { saveTutorial = list; });
}

const TutorialsData* TutorialsPod::Find(int index) const {
    // Negative values are rejected before the cast, which would turn them into huge ones; with
    // three tutorials, -1 and 3 both give null.
    if (!tutorialsDataList || index < 0 || static_cast<size_t>(index) >= tutorialsDataList->size()) {
        return nullptr;
    }
    return &(*tutorialsDataList)[static_cast<size_t>(index)];
}

} // namespace home
