#pragma once

#include "quiz/formcontent/QuizFormCategoryResultBean.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// A questionnaire category of "quizFormCategory": the forms it holds, its result chart's ranges
// and the category it leads on to.
struct QuizFormCategoryBean {
    static constexpr const char* COLLECTION = "quizFormCategory";

    QuizFormCategoryBean() = default;
    // Throws std::invalid_argument for a missing required field or a value of the wrong kind.
    explicit QuizFormCategoryBean(const platform::backend::DocumentSnapshot& document);

    std::string uid;
    int32_t id = 0;
    std::string title;
    std::string description;
    // A category save is finished only when it holds this many finished forms.
    int32_t listCount = 0;
    std::string resultHeader;
    bool isActive = false;
    bool isShowResultPanel = false;
    // One range per axis of the category's chart, in stored order.
    std::vector<QuizFormCategoryResultBean> results;
    // The full path of the next category's document.
    std::optional<std::string> nextQuizCategory;
    // 0: no pass score.
    int32_t passScore = 0;
    std::optional<std::string> nextButtonText;

    bool operator==(const QuizFormCategoryBean&) const = default;
};

} // namespace quiz
