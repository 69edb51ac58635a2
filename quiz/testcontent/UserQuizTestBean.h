#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// One attempt at a test ("users/{uid}/userQuizTest"): the answers by question position (-1 for a
// question left open), the total at the last write and whether it was finished. Written whole and
// never deleted; taking a test again writes a new one.
struct UserQuizTestBean {
    static constexpr const char* COLLECTION = "userQuizTest";

    UserQuizTestBean() = default;
    // Every key but "choiceIDs" is required; createDate reads as the device's local time.
    explicit UserQuizTestBean(const platform::backend::DocumentSnapshot& document);
    // An attempt not written yet: no UID.
    UserQuizTestBean(foundation::DateTime createDate, int32_t point, std::string quizTestCategory, bool isDone,
                     std::vector<int32_t> choiceIDs);

    // The written document: exactly "createDate", "points", "quizTestCategory", "isDone" and
    // "choiceIDs".
    platform::backend::ValueMap ToMap() const;

    // The document written to; empty until the save has been written.
    std::string UID;
    foundation::DateTime createDate{};
    int32_t point = 0;
    std::string quizTestCategory;
    bool isDone = false;
    std::vector<int32_t> choiceIDs;

    bool operator==(const UserQuizTestBean&) const = default;
};

// The screens share one record of the current attempt.
using UserQuizTestSaveList = std::vector<std::shared_ptr<UserQuizTestBean>>;

} // namespace quiz
