/*
 * Draws one entry in a recycled list cell and opens its description on a tap. The first
 * UpdateContent builds the cell's pod, the tap listener and the layout subscription; each later
 * call only swaps the data. The cell type passes through the pod's reactive property to
 * ApplyLayout, while texts and images are set directly.
 */
#include "diary/statslist/StatsSummaryCellView.h"

#include "diary/stats/StatsDateText.h"
#include "diary/stats/StatsNavigation.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statslist/StatsMood.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace diary {

// The flags stand in the order date and time, bottom border, left line. For a run of header, body
// and footer cells, the date shows on the first, the left line on the first two and the border on
// the last; a HeaderFooter cell has both date and border but no line.
StatsSummaryCellView::Layout StatsSummaryCellView::LayoutOf(StatsSummaryCellType type) {
    switch (type) {
    case StatsSummaryCellType::DialyCell: return {false, false, true};
    case StatsSummaryCellType::DialyCellEnd: return {false, false, false};
    case StatsSummaryCellType::MountlyHeaderCell: return {true, false, true};
    case StatsSummaryCellType::MountlyBodyCell: return {false, false, true};
    case StatsSummaryCellType::MountlyFooterCell: return {false, true, false};
    case StatsSummaryCellType::MountlyHeaderFooterCell: return {true, true, false};
    }
    // Reached only by a value outside the enum; such a cell shows none of the three parts.
    return {false, false, false};
}

void StatsSummaryCellView::UpdateContent(const std::shared_ptr<StatsSummaryCellData>& item) {
    // Recycling calls this many times on the same cell. Without the guard each call would add
    // another listener, and one tap would navigate several times.
    if (!isInit) {
        pod = std::make_unique<StatsSummaryCellPod>();
        statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
        if (button) {
            button->AddListener([this] {
                // Reads CellData at the time of the tap, so a recycled cell opens the entry it
                // shows now. The selection is stored before Goto so that the description has its
                // data when it appears.
                statsPanelPod->SetCurrentSelectSummaryCellData(pod->CellData);
                StatsNavigation::Goto(StatsNavigation::DescriptionOf(statsPanelPod->CurrentStatePanelState.Value()));
            });
        }
        pod->CurrentCellType.AsObservable().Subscribe([this](StatsSummaryCellType type) { ApplyLayout(type); }).AddTo(*this);
        isInit = true;
    }
    // The setup above has run even for an empty item; the cell then keeps its former content.
    if (!item) return;
    pod->CurrentCellType.SetValue(item->cellType);
    pod->CellData = item;
    const Diary& entry = item->diaryCellData;
    const DiaryEmotionData* look = diaryEmotionList ? StatsMood::LookOf(*diaryEmotionList, entry.emote) : nullptr;
    if (look) {
        if (emotionImage) StatsMood::LoadSprite(*emotionImage, look->emotePath);
        if (emotionHeaderText) emotionHeaderText->SetText(foundation::LocalizeManager::GetLocalize(look->emoteText));
    } else {
        // A recycled cell must not keep the mood of the entry it showed before.
        if (emotionImage) emotionImage->SetSprite("");
        if (emotionHeaderText) emotionHeaderText->SetText("");
    }
    if (reasonText) reasonText->SetText(entry.reason);
    if (noteText) noteText->SetText(entry.note);
    if (timeText) timeText->SetText(StatsDateText::Time(entry.time));
    if (dateText) dateText->SetText(StatsDateText::DayAndMonth(entry.time));
    if (reasonImage) {
        StatsMood::LoadSprite(*reasonImage, statsPanelPod->GetDiaryReasonImagePath(entry.reason));
        reasonImage->SetColor(look ? look->emoteColor : foundation::Theme::TEXT_SECONDARY);
    }
}

void StatsSummaryCellView::ApplyLayout(StatsSummaryCellType type) {
    const Layout layout = LayoutOf(type);
    if (dateTimeGroup) dateTimeGroup->SetActive(layout.dateAndTime);
    if (bottomBorderLine) bottomBorderLine->SetActive(layout.bottomBorder);
    if (leftLine) leftLine->SetActive(layout.leftLine);
}

} // namespace diary
