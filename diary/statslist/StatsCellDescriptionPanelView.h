/*
 * Declares the full view of one entry. The scene pointers are filled in before Init; the widget
 * pointers that Fill uses may be null, in which case that part is left out.
 */
#pragma once

#include "diary/stats/StatsSummaryCellData.h"
#include "platform/runtime/Component.h"

#include <memory>

namespace platform::ui {
class Image;
class ScrollView;
class Text;
class UIView;
}

namespace diary {

class DiaryEmotionList;
class StatsPanelPod;

// One tapped entry in full: mood, date and time, reason and the whole note.
class StatsCellDescriptionPanelView : public platform::runtime::Component {
public:
    void Init();

    // The last entry that was filled in, or null before the first; hiding the panel does not clear
    // it.
    const std::shared_ptr<StatsSummaryCellData>& Shown() const { return shown; }

    // Scene settings.
    platform::ui::ScrollView* descriptionScrollRect = nullptr;
    platform::ui::Image* emotionImage = nullptr;
    platform::ui::Text* emotionText = nullptr;
    platform::ui::Text* dateText = nullptr;
    platform::ui::Text* reasonText = nullptr;
    platform::ui::Image* reasonImage = nullptr;
    platform::ui::Text* noteText = nullptr;
    platform::ui::UIView* panel = nullptr;
    // When null, each entry is drawn as if its mood were unknown.
    const DiaryEmotionList* diaryEmotionList = nullptr;

private:
    void Fill(const std::shared_ptr<StatsSummaryCellData>& item);

    StatsPanelPod* statsPanelPod = nullptr;
    std::shared_ptr<StatsSummaryCellData> shown;
};

} // namespace diary
