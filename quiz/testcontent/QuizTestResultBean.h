#pragma once

#include <cstdint>
#include <string>

namespace quiz {

class QuizFieldReader;

// One result band of a test: the lowest total that reaches it, with its headline and text.
struct QuizTestResultBean {
    QuizTestResultBean() = default;
    // From an entry of the test's "results"; every key is required.
    explicit QuizTestResultBean(const QuizFieldReader& entry);
    QuizTestResultBean(int32_t point, std::string resultHeader, std::string resultDescription)
        : point(point), resultHeader(std::move(resultHeader)), resultDescription(std::move(resultDescription)) {}

    int32_t point = 0;
    std::string resultHeader;
    std::string resultDescription;

    bool operator==(const QuizTestResultBean&) const = default;
};

} // namespace quiz
