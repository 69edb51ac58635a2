/*
 * Fills one calendar day with two independent reads: today's date, which decides the today mark,
 * and the day's entries from the local table, whose dominant mood tints the mood image. Init must
 * run before SetData, because it supplies the repository unless one was set beforehand. Both
 * subscriptions are tied to the scene object, and their callbacks check the handle before touching
 * the item.
 */
#include "diary/calendar/CalendarDiaryDateItem.h"

#include "diary/calendar/DominantMood.h"
#include "diary/entries/DiaryEmotionList.h"
#include "diary/entries/DiaryRepository.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace diary {

void CalendarDiaryDateItem::Init(foundation::CalendarController& controller) {
    CalendarDateItem::Init(controller);
    // The selection mark is a ring around the mood's disc, not a cover over it.
    if (auto* mood = diaryMood.Get()) {
        // The order of the two calls matters: the mood moves to the end of the siblings first,
        // then the label moves behind it, so the day number is drawn on top of the disc.
        mood->GetSceneObject().SetAsLastSibling();
        if (auto* text = label.Get()) {
            text->GetSceneObject().SetAsLastSibling();
        }
    }
    if (!diaryRepository) {
        diaryRepository = &foundation::RepositoryProvider::Instance().Get<DiaryRepository>();
    }
}

void CalendarDiaryDateItem::SetData(foundation::DateTime date) {
    CalendarDateItem::SetData(date);
    if (auto* today = CurrentDateSelector.Get()) {
        // Hidden until the date arrives, so an item given a new date does not keep the mark of its
        // former one.
        today->SetActive(false);
    }
    if (!diaryRepository) {
        return;
    }
    platform::runtime::Handle<CalendarDiaryDateItem> self(this);
    diaryRepository->GetToday()
        .Subscribe([self, date](foundation::DateTime now) {
            if (!self) return;
            if (auto* today = self->CurrentDateSelector.Get()) {
                // On a selected day the selection mark takes precedence and the today mark stays
                // off.
                today->SetActive(!self->IsMarked() && foundation::DateTimeExtension::IsSameDate(date, now));
            }
        })
        .AddTo(GetSceneObject());
    diaryRepository->GetDiaryFromDBByDay(date)
        .Subscribe(
            [self](const std::vector<Diary>& entries) {
                if (!self) return;
                self->ShowMood(!entries.empty());
                auto mood = DominantMood(entries);
                // A day without entries, a missing list and a mood the list lacks all give null
                // here, and the image's colour is left alone.
                const DiaryEmotionData* data =
                    mood && self->diaryEmotionList ? self->diaryEmotionList->Find(*mood) : nullptr;
                if (data) {
                    if (auto* image = self->diaryMood.Get()) {
                        image->SetColor(data->emoteColor);
                    }
                }
            },
            [self, date](std::exception_ptr error) {
                foundation::ErrorFactory::Instance().CheckErrorString(
                    error, [self, date] { if (self) self->SetData(date); }, {});
            })
        .AddTo(GetSceneObject());
}

void CalendarDiaryDateItem::SetActiveButton(bool active) {
    CalendarDateItem::SetActiveButton(active);
    if (!active) {
        ShowMood(false);
    }
}

void CalendarDiaryDateItem::ShowMood(bool shown) {
    if (auto* image = diaryMood.Get()) {
        image->GetSceneObject().SetActive(shown);
    }
}

} // namespace diary
