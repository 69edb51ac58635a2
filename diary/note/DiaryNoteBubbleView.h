#pragma once

#include "diary/entries/DiaryNoteCellDataList.h"
#include "diary/mood/EmoticonIconDict.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Image;
class InputField;
class ScrollView;
class Text;
} // namespace platform::ui

namespace diary {

class DiaryMoodPanelPod;
class DiaryNoteCellView;

// The reason and note step: the chosen mood's icon, the reason categories as a scrolling list of
// toggle cells, the note field and the submit button, enabled exactly when a reason is chosen
// and the note is not empty. Submitting saves the entry and moves on to the thank-you step.
class DiaryNoteBubbleView : public platform::runtime::Component {
public:
    static constexpr const char* THANK_YOU_NODE = "DiaryMood/DiaryThankYouPanel/Show";
    static constexpr const char* ANALYTICS_EVENT = "diary_mood";
    // The note's scrollbar shows past this many laid-out lines.
    static constexpr int SCROLLBAR_LINES = 3;

    // Makes one cell under its parent (the scene's cell template).
    using CellTemplate = std::function<DiaryNoteCellView&(platform::runtime::SceneObject& parent)>;

    // Once, with the reason list.
    void Init(const DiaryNoteCellDataList& cellList);
    void SubmitMood();
    void ResetSelectedReasonAndNote();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Image> headerEmoticonImage;
    platform::runtime::Handle<platform::ui::Button> submitButton;
    CellTemplate cellTemplate;
    platform::runtime::Handle<platform::ui::InputField> noteInputField;
    platform::runtime::Handle<platform::ui::ScrollView> reasonScrollRect;
    platform::runtime::Handle<platform::runtime::SceneObject> cellParent;
    std::vector<EmoticonIconDict> emoticonIconList;
    platform::runtime::Handle<platform::runtime::SceneObject> inputFieldScrollbar;

    // Run-time state.
    std::vector<platform::runtime::Handle<DiaryNoteCellView>> diaryNoteCellViewList;
    DiaryMoodPanelPod* diaryMoodPod = nullptr;
    platform::runtime::Handle<DiaryNoteCellView> previousSelectedCell;
    bool isReasonSelected = false;
    bool isNoteInputFieldNotEmpty = false;
    platform::runtime::Handle<platform::ui::Text> NoteinputFieldTextInfo;

private:
    void OnReason(const std::string& reason);
    void OnNoteChanged(const std::string& text);
    void ApplySubmitRule();
    void ApplyScrollbarRule();
};

} // namespace diary
