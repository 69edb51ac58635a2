#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/Value.h"
#include "quiz/formcontent/PointData.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// The user's progress in one category ("users/{uid}/userQuizForm"): one entry per form saved so
// far, in the order the forms were first saved, and whether the whole category is finished.
// Saves are written whole and never deleted; starting a category again writes a new one.
struct UserQuizFormBean {
    static constexpr const char* COLLECTION = "userQuizForm";

    UserQuizFormBean() = default;
    // Every field is required; createDate reads as the device's local time.
    explicit UserQuizFormBean(const platform::backend::DocumentSnapshot& document);
    // A save not written yet: no UID.
    UserQuizFormBean(foundation::DateTime createDate, std::vector<PointData> points, std::string quizFormCategory,
                     bool isDone);

    // The written document: exactly "createDate", "points", "quizFormCategory" and "isDone".
    platform::backend::ValueMap ToMap() const;

    // The document written to; empty until the save has been written.
    std::string UID;
    foundation::DateTime createDate{};
    std::string quizFormCategory;
    bool isDone = false;
    std::vector<PointData> points;

    bool operator==(const UserQuizFormBean&) const = default;
};

// The user's saves as the screens hold them: the screens change a save in place, so every holder
// sees the same record.
using UserQuizFormSaveList = std::vector<std::shared_ptr<UserQuizFormBean>>;

} // namespace quiz
