#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/runtime/Handle.h"
#include "quiz/chat/BaseQuizChat.h"
#include "quiz/chat/QuizChoiceCellView.h"

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// The current question's choices, one every 300 ms in random order; gone at the first chat
// state other than Choice, so choices not yet shown never show.
class QuizChioceView : public BaseQuizChat {
public:
    static constexpr int INTERVAL_MILLIS = 300;

    void Init(std::function<void()> doAfterSpawn) override;
    float Height() const override { return height; }

    // Template fields.
    platform::runtime::Handle<platform::runtime::SceneObject> cellParent;
    foundation::ResourceTemplate<QuizChoiceCellView> cellObject;
    float cellHeight = 120;
    float spacing = 16;

    platform::rx::SerialDisposable onDestroy;

private:
    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
    float height = 0;
};

} // namespace quiz
