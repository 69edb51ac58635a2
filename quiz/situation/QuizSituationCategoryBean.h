#pragma once

#include "quiz/situation/QuizChatResultBean.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// A chat-quiz category of "quizSituationCategory" with its result bands in stored order.
struct QuizSituationCategoryBean {
    static constexpr const char* COLLECTION = "quizSituationCategory";

    QuizSituationCategoryBean() = default;
    // Every field is required; throws std::invalid_argument otherwise.
    explicit QuizSituationCategoryBean(const platform::backend::DocumentSnapshot& document);

    std::string Uid;
    int32_t id = 0;
    std::string title;
    // Required in the document, never shown.
    std::string BgColor;
    bool isActive = false;
    int32_t order = 0;
    std::vector<QuizChatResultBean> results;

    bool operator==(const QuizSituationCategoryBean&) const = default;
};

} // namespace quiz
