#pragma once

#include "diary/statslist/StatsSummaryCellPod.h"
#include "foundation/list/BaseCell.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}
namespace platform::runtime {
class SceneObject;
}

namespace diary {

class DiaryEmotionList;
class StatsPanelPod;

// One entry of a list: mood, reason, note and, by the cell type, the date and time and the
// lines that join the entries of a day. A tap opens the entry's description.
class StatsSummaryCellView : public foundation::BaseCell<std::shared_ptr<StatsSummaryCellData>> {
public:
    void UpdateContent(const std::shared_ptr<StatsSummaryCellData>& item) override;

    // The layout of a cell type: date-and-time group, bottom border line, left line.
    struct Layout {
        bool dateAndTime;
        bool bottomBorder;
        bool leftLine;
    };
    static Layout LayoutOf(StatsSummaryCellType type);

    StatsSummaryCellPod* Pod() { return pod.get(); }

    // Scene settings.
    const DiaryEmotionList* diaryEmotionList = nullptr;
    platform::ui::Button* button = nullptr;
    platform::ui::Image* emotionImage = nullptr;
    platform::ui::Text* emotionHeaderText = nullptr;
    platform::ui::Image* reasonImage = nullptr;
    platform::ui::Text* reasonText = nullptr;
    platform::ui::Text* noteText = nullptr;
    platform::runtime::SceneObject* dateTimeGroup = nullptr;
    platform::ui::Text* dateText = nullptr;
    platform::ui::Text* timeText = nullptr;
    platform::runtime::SceneObject* bottomBorderLine = nullptr;
    platform::runtime::SceneObject* leftLine = nullptr;

private:
    void ApplyLayout(StatsSummaryCellType type);

    std::unique_ptr<StatsSummaryCellPod> pod;
    StatsPanelPod* statsPanelPod = nullptr;
    bool isInit = false;
};

} // namespace diary
