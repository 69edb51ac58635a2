#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "foundation/resources/ResourceTemplate.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/chat/QuizAnswerView.h"
#include "quiz/chat/QuizChatBotView.h"
#include "quiz/chat/QuizChioceView.h"

#include <functional>
#include <set>
#include <string>

namespace platform::ui {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
}
namespace points {
class RecievedPointPod;
}

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// The chat quiz: each situation of the chosen category in turn as a conversation with the robot,
// saved at each press of the next button, finished with the result and the chat-quiz points.
// Whatever waits (bubbles, delays, reads, writes) ends when the screen is left.
class QuizChatPanelView : public platform::runtime::Component {
public:
    static constexpr int DELAY_MILLIS = 500;
    static constexpr const char* CHAT_NODE = "Quiz/QuizChatPanel/Open";
    static constexpr const char* RESULT_NODE = "Quiz/QuizResultPanel/Open";
    static constexpr const char* CATEGORY_NODE = "Quiz/QuizSituationsPanel/Open";

    void Init();
    void SpawnCell();
    void SetStartSituations();
    void SetSituationsFromSave(const std::string& index);
    void SetCurrentSituation(int index);
    void SetCurrentQuiz(int index);
    void CheckAndSetNextSituation();
    void ChangeQuiz();
    void GetPoint();
    void SpawnQuizChatCell(const foundation::ResourceTemplate<QuizChatBotView>& bubble, std::function<void()> doOnSpawn);
    void UpdateScrollbar();
    void ClearCells();
    void DelayWithAction(std::function<void()> doAction);

    // Scene fields.
    platform::runtime::Handle<platform::ui::RectTransform> cellParent;
    foundation::ResourceTemplate<QuizChatBotView> botTemplate;
    foundation::ResourceTemplate<QuizChioceView> choiceTemplate;
    foundation::ResourceTemplate<QuizAnswerView> answerTemplate;
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    platform::runtime::Handle<platform::ui::Button> exitButton;
    platform::runtime::Handle<platform::ui::Image> caseImage;
    platform::runtime::Handle<platform::ui::ScrollView> scrollbarRect;
    // The room between bubbles.
    float spacing = 24;

private:
    template <class Bubble> void Spawn(const foundation::ResourceTemplate<Bubble>& bubble, std::function<void()> doOnSpawn);
    // overlayShown: this attempt has the busy overlay up and hides it when the picture arrives.
    void ShowSituation(std::function<void()> retry, bool overlayShown);
    void SetNextEnabled(bool enabled);
    // Back to the categories when the chat has nothing to play.
    void GiveUp(const std::string& why);
    void Leave();
    std::string CategoryTitle() const;

    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
    // Everything of one visit to the screen.
    platform::rx::CompositeDisposable session;
    bool isShown = false;
    float contentHeight = 0;
    // The room the choice group on screen takes, given back when it goes.
    float choiceRoom = 0;
    foundation::DownloadManager::TexturePtr picture;
    // Finished saves whose points have been asked for: once each.
    std::set<std::string> awardedSaves;
};

} // namespace quiz
