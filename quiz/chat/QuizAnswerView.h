#pragma once

#include "platform/runtime/Handle.h"
#include "quiz/chat/BaseQuizChat.h"
#include "quiz/shell/QuizChatState.h"

namespace platform::ui {
class Text;
}

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// The user's answer bubble: the chosen choice's words; half a second later the robot replies.
class QuizAnswerView : public BaseQuizChat {
public:
    static constexpr int NEXT_MILLIS = 500;

    void Init(std::function<void()> doAfterSpawn) override;
    float Height() const override { return height; }
    void SetNextAction(QuizChatState state);

    // Template fields.
    platform::runtime::Handle<platform::ui::Text> answerText;
    platform::runtime::Handle<platform::runtime::SceneObject> bubbleObject;
    float messageWidth = 600;
    float padding = 32;
    float minHeight = 110;

private:
    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
    float height = 0;
};

} // namespace quiz
