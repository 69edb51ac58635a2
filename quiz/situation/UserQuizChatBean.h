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

// The user's progress through one chat-quiz category ("users/{uid}/userQuizChats"): the score of
// the situations left so far and the situation to play next. Written whole, never deleted;
// playing a category again writes a new one.
struct UserQuizChatBean {
    static constexpr const char* COLLECTION = "userQuizChats";

    UserQuizChatBean() = default;
    // Every field is required; createDate reads as the device's local time.
    explicit UserQuizChatBean(const platform::backend::DocumentSnapshot& document);
    // A save not written yet: no UID.
    UserQuizChatBean(foundation::DateTime createDate, int32_t currentPoint, std::string currentSituation,
                     std::string situationCategory, bool isDone);

    // The written document: exactly "createDate", "currentPoint", "currentSituation", "isDone"
    // and "situationCategory".
    platform::backend::ValueMap ToMap() const;

    // The document written to; empty until the save has been written.
    std::string UID;
    foundation::DateTime createDate{};
    int32_t currentPoint = 0;
    // The situation to play next; empty for a chat not started.
    std::string currentSituation;
    std::string situationCategory;
    bool isDone = false;

    bool operator==(const UserQuizChatBean&) const = default;
};

// Saves as the screens hold them: changed in place, so every holder sees the same record.
using UserQuizChatSaveList = std::vector<std::shared_ptr<UserQuizChatBean>>;

} // namespace quiz
