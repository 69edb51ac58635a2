/*
 * Lists the fifteen states of the quiz section and pairs each with a text of the same spelling.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace quiz {

// The quiz section's screen.
enum class QuizPanelState {
    Close = 0,
    QuizTopicPanel = 1,
    QuizSituationsPanel = 2,
    QuizChatPanel = 3,
    QuizResultPanel = 4,
    QuizFormCategoryPanel = 5,
    QuizFormListPanel = 6,
    QuizFormQuestionPanel = 7,
    QuizFormResultPanel = 8,
    QuizFormResultPanelFromList = 9,
    QuizFormResultPanelFromCategory = 10,
    QuizFormCategoryResultPanel = 11,
    QuizTestListPanel = 12,
    QuizTestQuestionPanel = 13,
    QuizTestResultPanel = 14,
};

// The names stand in the order of the enumerators' values, so value 9 goes with the tenth name,
// "QuizFormResultPanelFromList". A new state needs its name at the matching position and the count
// raised.
inline constexpr foundation::EnumName<QuizPanelState, 15> QUIZ_PANEL_STATE_NAMES(
    {"Close", "QuizTopicPanel", "QuizSituationsPanel", "QuizChatPanel", "QuizResultPanel",
     "QuizFormCategoryPanel", "QuizFormListPanel", "QuizFormQuestionPanel", "QuizFormResultPanel",
     "QuizFormResultPanelFromList", "QuizFormResultPanelFromCategory", "QuizFormCategoryResultPanel",
     "QuizTestListPanel", "QuizTestQuestionPanel", "QuizTestResultPanel"});

} // namespace quiz
