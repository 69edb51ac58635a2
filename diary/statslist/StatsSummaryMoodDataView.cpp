/*
 * Shows how often each mood was entered in a period, as a row of small counters that scrolls
 * sideways. Init makes one counter for each mood in the emotion list; UpdateView and SetTextZero
 * then set the counts, which hides the zero ones, and ToLeftEnd closes the gaps. The pod's Open
 * and Close state switches the whole row without touching the counts.
 */
#include "diary/statslist/StatsSummaryMoodDataView.h"

#include "diary/entries/DiaryEmotionList.h"
#include "diary/stats/StatsMoodSeries.h"
#include "diary/statslist/StatsMood.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace diary {

void StatsSummaryMoodCellView::Init(const DiaryEmotionData& emotionData) {
    emotionState = emotionData.state;
    if (textImage) textImage->SetColor(emotionData.emoteColor);
    if (imageIcon) StatsMood::LoadSprite(*imageIcon, emotionData.emotePath);
}

void StatsSummaryMoodCellView::UpdateText(int count) {
    if (text) text->SetText(std::to_string(count));
    // A zero count switches the cell off, and ToLeftEnd skips cells that are off, so the row has
    // to be laid out again after the counts change.
    GetSceneObject().SetActive(count != 0);
}

// Meant to run once: a second call would append a second set of counters.
void StatsSummaryMoodDataView::Init() {
    pod.CurrentStatsSummaryMoodDataState.AsObservable()
        .Subscribe([this](StatsSummaryMoodDataState state) {
            const bool open = state == StatsSummaryMoodDataState::Open;
            if (scrollView) scrollView->GetSceneObject().SetActive(open);
            if (container) container->SetActive(open);
        })
        .AddTo(*this);
    if (diaryEmotionList && container) {
        // The None entry has no counter (the list may or may not hold one).
        for (const DiaryEmotionData& data : diaryEmotionList->DiaryEmotionDataList) {
            if (data.state == DiaryEmoticonState::None) continue;
            StatsSummaryMoodCellView& counter = counterTemplate.Instantiate(container);
            statsSummaryMoodCellViewList.push_back(&counter);
            counter.Init(data);
            counter.GetSceneObject().SetActive(true);
        }
    }
    ToLeftEnd();
}

void StatsSummaryMoodDataView::UpdateView(const std::vector<Diary>& entries) {
    for (StatsSummaryMoodCellView* counter : statsSummaryMoodCellViewList) {
        // Entries are matched by the mood's text form, the same kind of text an entry's emote
        // holds.
        counter->UpdateText(StatsMoodSeries::Count(entries, counter->EmotionStateString()));
    }
    ToLeftEnd();
}

void StatsSummaryMoodDataView::SetTextZero() {
    for (StatsSummaryMoodCellView* counter : statsSummaryMoodCellViewList) {
        counter->UpdateText(0);
    }
    ToLeftEnd();
}

// Packs the visible counters and sizes the content to fit. With a step of 122 and counts of 2, 0
// and 1, the first counter goes to x 0, the second is skipped, the third goes to 122, and the
// content becomes 244 wide.
void StatsSummaryMoodDataView::ToLeftEnd() {
    float x = 0;
    for (StatsSummaryMoodCellView* counter : statsSummaryMoodCellViewList) {
        // Tests the cell's own flag, so the layout comes out right even while the container is
        // closed.
        if (!counter->GetSceneObject().ActiveSelf()) continue;
        auto& rect = platform::ui::RectTransform::Of(counter->GetSceneObject());
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        x += counterStep;
    }
    if (container) {
        auto& rect = platform::ui::RectTransform::Of(*container);
        rect.SetSizeDelta({x, rect.SizeDelta().y});
    }
    if (scrollView) scrollView->SetHorizontalNormalizedPosition(0);
}

} // namespace diary
