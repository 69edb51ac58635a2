#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Component.h"

#include <optional>
#include <set>
#include <utility>

namespace home {

class TutorialsPanelView;
class TutorialsPod;

// Shows the tutorials: a feature's own once per user (the seen list lives in the user record, so
// it holds across devices), any of them again from the settings' list.
class TutorialsManager : public platform::runtime::Component {
public:
    // The live manager, or none.
    static TutorialsManager* Instance();

    // The record's seen list as the pod's, from the held record.
    void Init();
    // With ignoreCheck false only when the user has not seen it; an index outside the list is ignored.
    void ShowTutorials(int index, bool ignoreCheck);

    // Scene setting: the slideshow, made anew for each showing.
    foundation::ResourceTemplate<TutorialsPanelView> tutorialsPanelView;
    TutorialsPod* tutorialsPod = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowPanel(int index);
    void ShowFirstTime(int index);

    // Asked for before the list was loaded: shown once it is.
    std::optional<std::pair<int, bool>> waiting;
    // Indices between their first check and their stored write: a second tap shows nothing more.
    std::set<int> underWay;
    bool loading = false;
};

} // namespace home
