#pragma once

#include "accounts/record/UserBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "home/tutorial/TutorialsData.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace accounts {
class UserRepository;
}

namespace home {

// The tutorials' data and the user's seen list for the run.
class TutorialsPod : public foundation::PodProviderComponent {
public:
    TutorialsPod();
    void Ping() override {}

    // The built-in list, parsed; fails when the asset is missing or malformed.
    platform::rx::Observable<TutorialsDataList> GetTutorialsData();
    // The user record; its seen list becomes saveTutorial.
    platform::rx::Observable<std::shared_ptr<accounts::UserBean>> GetUserData(bool isFetch);
    // Stores list as the record's seen list; saveTutorial becomes it only once the write succeeded.
    platform::rx::Observable<platform::rx::Unit> UpdateSaveTutorial(std::vector<int32_t> list);

    // The tutorial's data, or none for an index outside the list (or before it is loaded).
    const TutorialsData* Find(int index) const;

    std::vector<int32_t> saveTutorial;
    std::optional<std::vector<TutorialsData>> tutorialsDataList;
    int tutorialsIndex = 0;

private:
    accounts::UserRepository& userRepository;
};

} // namespace home
