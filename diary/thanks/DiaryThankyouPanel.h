#pragma once

#include "foundation/dates/DateTime.h"
#include "points/award/RewardPointType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tween/TweenHandle.h"

#include <chrono>
#include <optional>
#include <string>

namespace home {
class HomePod;
class RobotView;
class TextBubblePod;
} // namespace home
namespace platform::ui {
class Button;
class Image;
} // namespace platform::ui
namespace points {
class RecievedPointPod;
}

namespace diary {

class DiaryMoodPanelPod;

// The last step of the mood entry. It asks for the day's, the week's or the month's diary points
// with the points popup, lets the home robot thank the user and, at most once an hour, offers
// one more mood with a pulsing button; the flow closes when the offer is not taken within 3 s.
// It sits on the pulse ring behind the offer's button: the ring is what scales.
class DiaryThankyouPanel : public platform::runtime::Component {
public:
    // The moment of the last offer, locale-free (see PreferencesExtension::SetDateTime).
    static constexpr const char* OFFER_PREFERENCE = "botAskMoreMoodDateTime";
    static constexpr const char* THANK_YOU_KEY = "diarymood_thankyou_bubble";
    static constexpr const char* ASK_MORE_MOOD_KEY = "diarymood_ask_more_mood_bubble";
    static constexpr const char* CLOSE_NODE = "DiaryMood/Close/Exit";
    static constexpr const char* MOOD_AGAIN_NODE = "SOS/Close/Reset/Mood";
    static constexpr std::chrono::milliseconds THANK_YOU_WAIT{3000};
    static constexpr std::chrono::milliseconds HAPPY_DELAY{500};
    static constexpr std::chrono::milliseconds OFFER_WAIT{3000};
    static constexpr std::chrono::milliseconds CLOSE_NODE_WAIT{200};
    static constexpr std::chrono::hours OFFER_INTERVAL{1};
    static constexpr float PULSE_SCALE = 2.5f;
    static constexpr float PULSE_ALPHA = 0.1f;
    static constexpr float PULSE_SECONDS = 0.5f;

    void Init(home::RobotView& robotView);
    void CheckGetPoint();
    void GetPoints(points::RewardPointType type);
    void ShowBotThankyou();
    void BotCheckMoreMood();
    void AskMoreMood();
    void BotBackToIdle();
    void GotoMoodAgain();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Image> effectToClick;
    platform::runtime::Handle<platform::ui::Button> goToMoodAgainButton;

    home::RobotView* robotView = nullptr;
    home::TextBubblePod* robotTextBubblePod = nullptr;
    DiaryMoodPanelPod* diaryMoodPanelPod = nullptr;
    home::HomePod* homePod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
    platform::rx::SerialDisposable changeState;
    platform::rx::SerialDisposable animationDelay;
    platform::rx::SerialDisposable waitForMoreMood;
    platform::rx::SerialDisposable waitForCloseNode;
    platform::tween::TweenHandle tween;
    platform::tween::TweenHandle tweenFade;
    std::chrono::microseconds checkTime{0};
    std::optional<foundation::DateTime> botAskMoreMoodDateTime;
    std::string botAskMoreMoodDateString;

private:
    void OfferTest();
    void StopPulse();

    bool goToMoodAgainAttached = false;
    // The point questions and the award in flight, one slot per stage (the first-of-the-day
    // question; the frame's wait or the month and week questions; the award), all ending with the
    // step. A local read answers inside its own Subscribe: the stage it starts then must not land
    // in the slot that Subscribe's result is about to fill, or it would be cancelled at once.
    platform::rx::SerialDisposable firstOfDayQuestion;
    platform::rx::SerialDisposable afterFirstAnswer;
    platform::rx::SerialDisposable pointAward;
};

} // namespace diary
