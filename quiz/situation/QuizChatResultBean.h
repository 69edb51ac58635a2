#pragma once

#include <cstdint>
#include <string>

namespace quiz {

class QuizFieldReader;

// One result band of a situation category: reached from its point upwards.
struct QuizChatResultBean {
    QuizChatResultBean() = default;
    // Every field is required; throws std::invalid_argument otherwise.
    explicit QuizChatResultBean(const QuizFieldReader& entry);

    int32_t point = 0;
    std::string resultHeader;
    std::string resultDescription;

    bool operator==(const QuizChatResultBean&) const = default;
};

} // namespace quiz
