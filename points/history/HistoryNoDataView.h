/*
 * Joins a tab's list loading to its empty state: the tab sets the state on Pod(), and the
 * subscription made in Init opens or closes the view.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "points/history/HistoryNoDataPod.h"

#include <memory>

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Text;
}

namespace points {

// A history tab's empty state: the user's robot and the no-data message.
class HistoryNoDataView : public platform::runtime::Component {
public:
    static constexpr const char* NO_DATA_KEY = "history_no_data_text";

    void Init();
    void OpenNoData();
    void CloseNoData();
    HistoryNoDataPod& Pod() { return *historyNoDataPod; }

    // Scene settings.
    platform::runtime::Handle<platform::runtime::SceneObject> noDataObject;
    platform::runtime::Handle<platform::runtime::SceneObject> maleFigure;
    platform::runtime::Handle<platform::runtime::SceneObject> femaleFigure;
    platform::runtime::Handle<platform::ui::Text> statsNoDataText;

private:
    // Owned by the view and made with it, so Pod() can be used even before Init.
    std::unique_ptr<HistoryNoDataPod> historyNoDataPod = std::make_unique<HistoryNoDataPod>();
    // Borrowed from the provider in Init, which must therefore run before OpenNoData.
    accounts::UserPod* userPod = nullptr;
};

} // namespace points
