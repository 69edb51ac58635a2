#pragma once

#include <cstdint>
#include <string>

namespace quiz {

class QuizFieldReader;

// One result range of a form category: an axis of the category's chart, with the range of the
// group score it expects.
struct QuizFormCategoryResultBean {
    QuizFormCategoryResultBean() = default;
    // From an entry of the category's "results"; every key is required.
    explicit QuizFormCategoryResultBean(const QuizFieldReader& entry);
    QuizFormCategoryResultBean(int32_t minPoint, int32_t maxPoint, std::string topicText);

    std::string topicText;
    int32_t minPoint = 0;
    int32_t maxPoint = 0;

    bool operator==(const QuizFormCategoryResultBean&) const = default;
};

} // namespace quiz
