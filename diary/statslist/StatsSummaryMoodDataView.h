#pragma once

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryEmotionData.h"
#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Component.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Image;
class ScrollView;
class Text;
}
namespace platform::runtime {
class SceneObject;
}

namespace diary {

class DiaryEmotionList;

enum class StatsSummaryMoodDataState { Close = 0, Open = 1 };

struct StatsSummaryMoodDataPod {
    void ChangeCurrentStatsSummaryMoodDataState(StatsSummaryMoodDataState state) {
        CurrentStatsSummaryMoodDataState.SetValue(state);
    }
    platform::rx::ReactiveProperty<StatsSummaryMoodDataState> CurrentStatsSummaryMoodDataState{
        StatsSummaryMoodDataState::Close};
};

// One mood's counter: its icon and how often it was entered; hidden at zero.
class StatsSummaryMoodCellView : public platform::runtime::Component {
public:
    void Init(const DiaryEmotionData& emotionData);
    void UpdateText(int count);
    std::string EmotionStateString() const { return ToString(emotionState); }

    platform::ui::Image* imageIcon = nullptr;
    platform::ui::Text* text = nullptr;
    platform::ui::Image* textImage = nullptr;
    DiaryEmoticonState emotionState = DiaryEmoticonState::None;
};

// The counters of a period under a chart, in the emotion list's order.
class StatsSummaryMoodDataView : public platform::runtime::Component {
public:
    void Init();
    void UpdateView(const std::vector<Diary>& entries);
    void SetTextZero();

    StatsSummaryMoodDataPod& Pod() { return pod; }
    const std::vector<StatsSummaryMoodCellView*>& Counters() const { return statsSummaryMoodCellViewList; }

    // Scene settings.
    platform::ui::ScrollView* scrollView = nullptr;
    platform::runtime::SceneObject* container = nullptr;
    foundation::ResourceTemplate<StatsSummaryMoodCellView> counterTemplate;
    const DiaryEmotionList* diaryEmotionList = nullptr;
    // The shown counters stand side by side from the left, this far apart.
    float counterStep = 150;

private:
    void ToLeftEnd();

    StatsSummaryMoodDataPod pod;
    std::vector<StatsSummaryMoodCellView*> statsSummaryMoodCellViewList;
};

} // namespace diary
