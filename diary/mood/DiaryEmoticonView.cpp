/*
 * Wires the mood step's buttons, robot figure and date line to the shared DiaryMoodPanelPod. Init
 * has to run first, since it fetches the pod that the listeners and OpenStep use. From then on the
 * pod's state drives the view: DiaryEmoticonPanel asks for the current time and writes the date
 * line, while Close clears the chosen mood.
 */
#include "diary/mood/DiaryEmoticonView.h"

#include "accounts/record/UserBean.h"
#include "diary/mood/DiaryEmoticonButtonPod.h"
#include "diary/mood/DiaryMoodPanelPod.h"
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace diary {

void DiaryEmoticonView::Init() {
    diaryMoodPanelPod = &foundation::PodProvider::Instance().Get<DiaryMoodPanelPod>();
    for (const auto& buttonPod : diaryEmoticonButtonList) {
        if (!buttonPod) {
            continue;
        }
        auto* button = buttonPod->GetSceneObject().GetComponent<platform::ui::Button>();
        if (!button) {
            continue;
        }
        // Copied into the listener by value, so a press does not read the button's pod again.
        const DiaryEmoticonState state = buttonPod->EmoticonState;
        button->AddListener([this, state] { diaryMoodPanelPod->SetCurrentSelectEmoticon(state); });
    }
    platform::runtime::Handle<DiaryEmoticonView> self(this);
    diaryMoodPanelPod->GetUserData()
        .Subscribe(
            [self](const std::shared_ptr<accounts::UserBean>& user) {
                if (!self || !user) {
                    return;
                }
                // A gender other than Female shows the male figure, so with both figures set
                // exactly one is active once a user arrives.
                const bool female = user->botGender == foundation::BotGender::Female;
                if (self->femaleFigure) {
                    self->femaleFigure->SetActive(female);
                }
                if (self->maleFigure) {
                    self->maleFigure->SetActive(!female);
                }
            },
            // The figures stay as the scene has them.
            [](std::exception_ptr) { platform::runtime::Log::Warning("Diary: the mood step could not read the user record"); })
        .AddTo(*this);
    diaryMoodPanelPod->CurrentDiaryMoodState.AsObservable()
        .Subscribe([this](DiaryMoodState state) {
            // Going back to None matters because the pod's subscribers hear only of a change:
            // without it, choosing the same mood in the next entry would not reach them.
            if (state == DiaryMoodState::Close) {
                diaryMoodPanelPod->SetCurrentSelectEmoticon(DiaryEmoticonState::None);
            } else if (state == DiaryMoodState::DiaryEmoticonPanel) {
                OpenStep();
            }
        })
        .AddTo(*this);
}

// Subscribing here also stores the time in the pod's CurrentTime, which the entry and the point
// questions use later, so it has to happen at each opening of the step and not once in Init.
void DiaryEmoticonView::OpenStep() {
    platform::runtime::Handle<DiaryEmoticonView> self(this);
    diaryMoodPanelPod->GetCurrentDateTime()
        .Subscribe([self](const foundation::DateTime& now) {
            if (!self || !self->dateText) {
                return;
            }
            // The month is handed over without a leading zero: March is "3", not "03".
            const unsigned month = static_cast<unsigned>(foundation::DateTimeExtension::DateOf(now).month());
            self->dateText->SetText(DateLine(now, self->diaryMoodPanelPod->GetThaiMonth(std::to_string(month))));
        })
        .AddTo(*this);
}

std::string DiaryEmoticonView::DateLine(foundation::DateTime time, const std::string& thaiMonth) {
    const foundation::CultureDateFormat& culture = foundation::CultureDateFormat::ThaiCulture();
    return culture.Format(time, "dd") + " " + thaiMonth + " " + culture.Format(time, "H:mm");
}

} // namespace diary
