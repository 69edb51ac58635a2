#pragma once

#include "platform/runtime/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "quiz/chat/BaseQuizChat.h"

#include <string>

namespace platform::ui {
class Text;
}

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// The robot's bubble: a typing indicator for a second, then the current question (state
// Question) or the reply to the chosen answer (state AnswerSelected) with the message sound.
class QuizChatBotView : public BaseQuizChat {
public:
    static constexpr int WRITING_MILLIS = 1000;

    void Init(std::function<void()> doAfterSpawn) override;
    float Height() const override { return height; }
    void writingTextAction(std::function<void()> doLoadTextFinish);
    void CreateLoadingTextTween();

    // Template fields.
    platform::runtime::Handle<platform::runtime::SceneObject> writingObject;
    platform::runtime::Handle<platform::ui::Text> writingText;
    platform::runtime::Handle<platform::runtime::SceneObject> chatBotObject;
    platform::runtime::Handle<platform::ui::Text> messageText;
    std::string robotChatNotificationCategoryName;
    std::string robotChatNotificationSoundName;
    // The message's width and the bubble's room around it.
    float messageWidth = 600;
    float padding = 32;
    float minHeight = 120;

    platform::tween::TweenHandle writingTextSequence;

private:
    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
    float height = 0;
};

} // namespace quiz
