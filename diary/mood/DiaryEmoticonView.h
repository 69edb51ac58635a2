#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>
#include <vector>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Text;
}

namespace diary {

class DiaryEmoticonButtonPod;
class DiaryMoodPanelPod;

// The mood step: the date and time it opened, the user's robot and one button per mood. A press
// chooses the mood; the navigation graph's link on the button moves on to the note step.
class DiaryEmoticonView : public platform::runtime::Component {
public:
    void Init();
    // "dd <Thai month> H:mm": 05 มกราคม 9:07.
    static std::string DateLine(foundation::DateTime time, const std::string& thaiMonth);

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> dateText;
    std::vector<platform::runtime::Handle<DiaryEmoticonButtonPod>> diaryEmoticonButtonList;
    platform::runtime::Handle<platform::runtime::SceneObject> maleFigure;
    platform::runtime::Handle<platform::runtime::SceneObject> femaleFigure;

    DiaryMoodPanelPod* diaryMoodPanelPod = nullptr;

private:
    void OpenStep();
};

} // namespace diary
