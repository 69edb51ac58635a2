#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/situations/QuizSituationCategoryCellView.h"

#include <cstdint>
#include <vector>

namespace platform::ui {
class RectTransform;
}

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// The chat-quiz categories with the user's marks; built anew each time the screen opens.
class QuizSituationCategoryPanelView : public platform::runtime::Component {
public:
    void Init();
    void GetGroupSituation();
    platform::runtime::Color GetCellBackground();

    // Scene fields.
    platform::runtime::Handle<platform::ui::RectTransform> cellParent;
    foundation::ResourceTemplate<QuizSituationCategoryCellView> cellObject;
    // Five, taken in turn.
    std::vector<platform::runtime::Color> cellBackground;
    int32_t cellBackgroundCount = 0;
    float cellHeight = 260;
    float spacing = 24;

private:
    void Build(const std::vector<QuizSituationCategoryBean>& categories, const UserQuizChatSaveList& saves);

    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
};

} // namespace quiz
