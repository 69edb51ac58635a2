#pragma once

#include "foundation/calendar/CalendarDateItem.h"

namespace platform::ui {
class Image;
}

namespace diary {

class DiaryEmotionList;
class DiaryRepository;

// A day of the statistics' date pickers: besides the day number and the selection mark, a mark
// tinted with the day's dominant mood (from the local table only) and a mark on today.
class CalendarDiaryDateItem : public foundation::CalendarDateItem {
public:
    void Init(foundation::CalendarController& controller) override;
    void SetData(foundation::DateTime date) override;
    void SetActiveButton(bool active) override;

    // Scene settings.
    platform::runtime::Handle<platform::ui::Image> diaryMood;
    platform::runtime::Handle<platform::runtime::SceneObject> CurrentDateSelector;
    const DiaryEmotionList* diaryEmotionList = nullptr;

    // Tests: another store than the provider's.
    DiaryRepository* diaryRepository = nullptr;

private:
    void ShowMood(bool shown);
};

} // namespace diary
