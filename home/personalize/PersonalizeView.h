#pragma once

#include "home/personalize/PersonalizeState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"

#include <optional>
#include <string>

namespace accounts {
class UserPod;
}
namespace diary {
class DiaryEmailPod;
}

namespace home {

class HomePod;
class PersonalizeBaseView;
class PersonalizePod;
class RobotView;

// Whenever the home section comes to rest (home shown, nothing pending), reads the week's
// diaries, the chat-quiz saves and whether this is the first check of the day, and offers the
// first suggestion of a fixed order whose condition holds (and whose cool-down has run out).
class PersonalizeView : public platform::runtime::Component {
public:
    static constexpr const char* POINT_BOT_ASK_REWARD = "point_bot_ask_reward";

    void Init(RobotView& robotView);
    // One check; a later resting pair cancels it.
    void CheckPersonalize();
    // The first row of the order that holds, or nullopt when none does.
    std::optional<PersonalizeState> Choose(bool isLoginFirstOfDay);
    // The reward threshold as an integer; nullopt for an empty or unreadable value.
    static std::optional<int32_t> RewardThreshold(const std::string& text);

    // Scene settings: the eight prompts, any of which may be missing.
    platform::runtime::Handle<PersonalizeBaseView> botAskGoToRewardView;
    platform::runtime::Handle<PersonalizeBaseView> botAskGoToAdviceView;
    platform::runtime::Handle<PersonalizeBaseView> botAskGoToQuizFormView;
    platform::runtime::Handle<PersonalizeBaseView> botAskGoToQuizChatView;
    platform::runtime::Handle<PersonalizeBaseView> botAskForDoMoodView;
    platform::runtime::Handle<PersonalizeBaseView> botAskGoResumeQuizFormView;
    platform::runtime::Handle<PersonalizeBaseView> botAskGoResumeQuizTestView;
    platform::runtime::Handle<PersonalizeBaseView> botAskGoToSOSAndAdviceView;

protected:
    void OnEnable() override;

private:
    void TakePods();
    void SaveLogin();

    HomePod* homePod = nullptr;
    accounts::UserPod* userPod = nullptr;
    diary::DiaryEmailPod* diaryEmailPod = nullptr;
    PersonalizePod* personalizePod = nullptr;
    platform::rx::SerialDisposable changeState;
    platform::rx::SerialDisposable saveLogin;
};

} // namespace home
