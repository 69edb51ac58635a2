/*
 * Loads the tutorial list and decides whether a requested tutorial is shown. A request from the
 * settings goes straight to the panel. A feature's own request is checked against the held record,
 * then against a freshly fetched one, and only then shown and added to the stored seen list. The
 * pod carries the list, the seen indices and the chosen index, which the panel reads for itself.
 */
#include "home/tutorial/TutorialsManager.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/theme/SceneObjectUtil.h"
#include "home/tutorial/TutorialsPanelView.h"
#include "home/tutorial/TutorialsPod.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <string>

namespace home {

using platform::runtime::Handle;
using platform::runtime::Log;

namespace {
TutorialsManager* live = nullptr;

bool Contains(const std::vector<int32_t>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}
} // namespace

TutorialsManager* TutorialsManager::Instance() { return live; }

void TutorialsManager::Awake() {
    // The first manager stays; a later one removes its own object.
    if (live && live != this) {
        GetSceneObject().Destroy();
        return;
    }
    live = this;
}

void TutorialsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (live == this) {
        live = nullptr;
    }
}

void TutorialsManager::OnEnable() {
    // Loading starts once, however often the object is enabled. Init sets the same pointer, so
    // OnEnable has to run before it for the list to load.
    if (tutorialsPod) {
        return;
    }
    tutorialsPod = &foundation::PodProvider::Instance().Get<TutorialsPod>();
    loading = true;
    Handle<TutorialsManager> self(this);
    tutorialsPod->GetTutorialsData()
        .Subscribe(
            [self](const TutorialsDataList& list) {
                if (!self) return;
                self->tutorialsPod->tutorialsDataList = list.tutorialsDataList;
                self->loading = false;
                // Emptied before the call, so the request is served once; the list is already in
                // the pod, so it now passes the check that held it back.
                if (auto asked = std::exchange(self->waiting, std::nullopt)) {
                    self->ShowTutorials(asked->first, asked->second);
                }
            },
            [self](std::exception_ptr error) {
                if (self) self->loading = false;
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Log::Error(std::string("Tutorials: the list could not be loaded: ") + e.what());
                }
            })
        .AddTo(*this);
}

void TutorialsManager::Init() {
    if (!tutorialsPod) {
        tutorialsPod = &foundation::PodProvider::Instance().Get<TutorialsPod>();
    }
    // The value is ignored here because the pod copies the seen list as the record passes through;
    // subscribing is what makes that happen.
    tutorialsPod->GetUserData(false).Subscribe([](const auto&) {}, [](std::exception_ptr) {
        Log::Warning("Tutorials: no user record to read the seen list from");
    });
}

void TutorialsManager::ShowTutorials(int index, bool ignoreCheck) {
    if (!tutorialsPod) {
        return;
    }
    if (!tutorialsPod->tutorialsDataList) {
        if (loading) {
            // Holds one request: a later one made during loading replaces it.
            waiting = {index, ignoreCheck};
        } else {
            Log::Warning("Tutorials: the list is not there; tutorial " + std::to_string(index) + " not shown");
        }
        return;
    }
    if (!tutorialsPod->Find(index)) {
        Log::Warning("Tutorials: no tutorial " + std::to_string(index));
        return;
    }
    // Must precede ShowPanel, because the panel takes its tutorial from the pod.
    tutorialsPod->tutorialsIndex = index;
    if (ignoreCheck) {
        ShowPanel(index);
        return;
    }
    if (underWay.count(index)) {
        return;
    }
    Handle<TutorialsManager> self(this);
    // The held record is asked first, so a tutorial already seen there brings up no loading
    // overlay and no fetch.
    tutorialsPod->GetUserData(false).Subscribe(
        [self, index](const auto&) {
            if (self && !Contains(self->tutorialsPod->saveTutorial, index)) self->ShowFirstTime(index);
        },
        [](std::exception_ptr) { Log::Warning("Tutorials: nobody is signed in; no tutorial shown"); });
}

void TutorialsManager::ShowFirstTime(int index) {
    // Checked again, since two requests can both pass the first check before either has its
    // record.
    if (underWay.count(index)) {
        return;
    }
    underWay.insert(index);
    foundation::APILoading::Instance().ShowAPILoading(true);
    Handle<TutorialsManager> self(this);
    tutorialsPod->GetUserData(true)
        .Subscribe(
            [self, index](const auto&) {
                foundation::APILoading::Instance().HideAPILoading(true);
                if (!self) return;
                std::vector<int32_t> seen = self->tutorialsPod->saveTutorial;
                // Seen meanwhile on another device: neither shown nor stored again.
                if (Contains(seen, index)) {
                    self->underWay.erase(index);
                    return;
                }
                // Set again, as another request may have changed the index during the fetch.
                self->tutorialsPod->tutorialsIndex = index;
                self->ShowPanel(index);
                // The whole list is written, so the index is added to the freshly fetched one: {0,
                // 2} with 3 becomes {0, 2, 3}, and entries from other devices survive.
                seen.push_back(index);
                self->tutorialsPod->UpdateSaveTutorial(seen).Subscribe(
                    [self, index](platform::rx::Unit) {
                        if (self) self->underWay.erase(index);
                    },
                    [self, index](std::exception_ptr) {
                        // Not stored: offered again at the next visit.
                        Log::Warning("Tutorials: the seen list could not be stored");
                        if (self) self->underWay.erase(index);
                    });
            },
            [self, index](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // Has to come before the retry, as ShowTutorials returns at once for an index
                // still under way.
                if (self) self->underWay.erase(index);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, index] {
                    if (self) self->ShowTutorials(index, false);
                });
            })
        .AddTo(*this);
}

// The index is unused; the panel's Init reads tutorialsIndex.
void TutorialsManager::ShowPanel(int) {
    if (!tutorialsPanelView) {
        return;
    }
    foundation::SceneObjectUtil::Instance().AddToMainCanvas(tutorialsPanelView).Init();
}

} // namespace home
