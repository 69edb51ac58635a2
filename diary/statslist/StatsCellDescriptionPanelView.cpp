/*
 * Shows one diary entry in full after its list cell is tapped. Two independent subscriptions on
 * StatsPanelPod drive it: the panel state shows or hides the screen, and the selected cell data
 * fills it. A cell stores its data before it navigates, so the new entry is available by the time
 * the screen is shown.
 */
#include "diary/statslist/StatsCellDescriptionPanelView.h"

#include "diary/stats/StatsAnimation.h"
#include "diary/stats/StatsDateText.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statslist/StatsMood.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/theme/Theme.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace diary {

void StatsCellDescriptionPanelView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    statsPanelPod->CurrentStatePanelState.AsObservable()
        .Subscribe([this](StatsPanelState state) {
            switch (state) {
            case StatsPanelState::Close: StatsAnimation::LoadHideFade(panel); StatsAnimation::Hide(panel); break;
            case StatsPanelState::Enter: StatsAnimation::LoadHideRushToLeft(panel); StatsAnimation::Hide(panel); break;
            // The three description states share this one screen; they differ only in the tab the
            // user came from.
            case StatsPanelState::StatsDialyCellDescriptionPanel:
            case StatsPanelState::StatsWeeklyCellDescriptionPanel:
            case StatsPanelState::StatsMonthlyCellDescriptionPanel:
                // Vertical 1 is the top, so a new entry starts at the beginning of its note even
                // if the last one was scrolled down.
                if (descriptionScrollRect) descriptionScrollRect->SetNormalizedPosition({0, 1});
                StatsAnimation::Show(panel);
                break;
            default: StatsAnimation::Hide(panel); break;
            }
        })
        .AddTo(*this);
    statsPanelPod->CurrentSelectStatsSummaryCellData
        .Subscribe([this](const std::shared_ptr<StatsSummaryCellData>& item) { Fill(item); })
        .AddTo(*this);
}

void StatsCellDescriptionPanelView::Fill(const std::shared_ptr<StatsSummaryCellData>& item) {
    // An empty selection leaves the last entry on screen and in shown.
    if (!item) return;
    shown = item;
    const Diary& entry = item->diaryCellData;
    const DiaryEmotionData* look = diaryEmotionList ? StatsMood::LookOf(*diaryEmotionList, entry.emote) : nullptr;
    if (look) {
        if (emotionImage) StatsMood::LoadSprite(*emotionImage, look->emotePath);
        if (emotionText) emotionText->SetText(foundation::LocalizeManager::GetLocalize(look->emoteText));
    } else {
        // Cleared rather than skipped, or an entry with an unknown mood would keep the look of the
        // entry before it.
        if (emotionImage) emotionImage->SetSprite("");
        if (emotionText) emotionText->SetText("");
    }
    if (reasonImage) {
        StatsMood::LoadSprite(*reasonImage, statsPanelPod->GetDiaryReasonImagePath(entry.reason));
        // Without a look there is no mood colour, so the icon takes the secondary text colour.
        reasonImage->SetColor(look ? look->emoteColor : foundation::Theme::TEXT_SECONDARY);
    }
    if (reasonText) reasonText->SetText(entry.reason);
    if (noteText) noteText->SetText(entry.note);
    if (dateText) dateText->SetText(StatsDateText::DayAndTime(entry.time));
}

} // namespace diary
