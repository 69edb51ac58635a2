#pragma once

#include <cstdint>
#include <string>

namespace quiz {

class QuizFieldReader;

// One result text of a form: the lowest score that earns it, and what it says.
struct QuizFormListResultBean {
    QuizFormListResultBean() = default;
    // From an entry of the form's "results"; every key is required.
    explicit QuizFormListResultBean(const QuizFieldReader& entry);
    QuizFormListResultBean(int32_t point, std::string resultHeader, std::string resultDescription)
        : point(point), resultHeader(std::move(resultHeader)), resultDescription(std::move(resultDescription)) {}

    int32_t point = 0;
    std::string resultHeader;
    std::string resultDescription;

    bool operator==(const QuizFormListResultBean&) const = default;
};

} // namespace quiz
