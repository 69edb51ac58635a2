#pragma once

#include "home/personalize/PersonalizeBaseView.h"
#include "platform/rx/SerialDisposable.h"

namespace accounts {
class UserPod;
}
namespace diary {
class DiaryEmailPod;
}
namespace help {
class AdvicePanelPod;
}

namespace home {

class ButtonTextBubblePod;

// The prompt after a week of bad moods: two choices in the robot's two-choice bubble, an article
// on handling sadness or the contact-me-later form of SOS (through the personal-data form when
// the record lacks a telephone number or a citizen ID). Neither choice earns points.
class BotAskGoToSOSAndAdviceView : public PersonalizeBaseView {
public:
    static constexpr int ADVICE_CATEGORY_ID = 1;
    static constexpr int ADVICE_ID = 4;
    static constexpr int SOS_TOPIC_ID = 2;
    static constexpr double STEP_SECONDS = 0.1;
    static constexpr const char* LEFT_CHOICE_TEXT = "จัดการ อารมณ์เศร้า";
    static constexpr const char* RIGHT_CHOICE_TEXT = "ต้องการรับ คำปรึกษา";

    void OnInit() override;
    void OnDeactive() override;
    void OnClick() override { OnClickAdvice(); }
    void OnActive() override;

    void OnClickAdvice();
    void OnClickSOS();
    void PauseEffectAnimation() {}

private:
    void LogInteraction();
    // The article of the advice choice, its own retry: a missing category leaves the user on the
    // categories, a missing article on the category's list.
    void OpenAdvice();
    // The held record decides the way into SOS; its own retry.
    void ReadUserAndOpenSOS();
    static void OpenSOSTopic();

    diary::DiaryEmailPod* diaryEmailPod = nullptr;
    help::AdvicePanelPod* advicePanelPod = nullptr;
    accounts::UserPod* userPod = nullptr;
    ButtonTextBubblePod* buttonTextBubblePod = nullptr;
    platform::rx::SerialDisposable adviceStep;
    platform::rx::SerialDisposable adviceLoad;
    platform::rx::SerialDisposable userRead;
};

} // namespace home
