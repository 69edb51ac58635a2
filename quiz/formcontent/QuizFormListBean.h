#pragma once

#include "quiz/formcontent/QuizFormListResultBean.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// A form of a category ("quizFormCategory/{category}/quizFormList"): its texts, its place in the
// category, the sizes of its question groups and its result texts.
struct QuizFormListBean {
    static constexpr const char* COLLECTION = "quizFormList";

    QuizFormListBean() = default;
    // Every field is required; throws std::invalid_argument otherwise.
    explicit QuizFormListBean(const platform::backend::DocumentSnapshot& document);

    std::string uid;
    int32_t id = 0;
    std::string header;
    std::string title;
    std::string description;
    int32_t order = 0;
    bool isActive = false;
    // With sizes a, b, c: questions 1 to a, the next b, the next c.
    std::vector<int32_t> questionGroupInGroup;
    std::vector<QuizFormListResultBean> results;

    bool operator==(const QuizFormListBean&) const = default;
};

} // namespace quiz
