#pragma once

#include <cstdint>
#include <string>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// One situation of a category ("quizSituationCategory/{c}/situationList"). The active situations
// of a category carry the orders 1, 2, 3 ... in list order: a resume finds its place by order.
struct QuizSituationListBean {
    static constexpr const char* COLLECTION = "situationList";

    QuizSituationListBean() = default;
    // Every field is required; throws std::invalid_argument otherwise.
    explicit QuizSituationListBean(const platform::backend::DocumentSnapshot& document);

    std::string Uid;
    int32_t id = 0;
    std::string title;
    int32_t order = 0;
    bool isActive = false;
    // The web address of the situation's picture.
    std::string eventImage;

    bool operator==(const QuizSituationListBean&) const = default;
};

} // namespace quiz
