#pragma once

#include "quiz/testcontent/QuizTestResultBean.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// A test of "quizTestCategory": its texts, its place in the list and its result bands.
struct QuizTestCategoryBean {
    static constexpr const char* COLLECTION = "quizTestCategory";

    QuizTestCategoryBean() = default;
    // Every key is required; throws std::invalid_argument otherwise.
    explicit QuizTestCategoryBean(const platform::backend::DocumentSnapshot& document);

    std::string uid;
    int32_t id = 0;
    std::string title;
    std::string header;
    std::string description;
    bool isActive = false;
    int32_t order = 0;
    // In stored order.
    std::vector<QuizTestResultBean> results;

    bool operator==(const QuizTestCategoryBean&) const = default;
};

} // namespace quiz
