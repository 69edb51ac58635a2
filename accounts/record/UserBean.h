#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/robot/BotGender.h"
#include "platform/backend/Timestamp.h"
#include "platform/backend/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

// The user record in the app, built from the fields of "users/" + uid. The pod and the
// repository share one object (std::shared_ptr), so a field write through the repository shows
// in the pod's record too.
class UserBean {
public:
    // 1 January of year 1, 00:00: no birthday given. Stored as the timestamp of that moment in UTC.
    static constexpr foundation::DateTime MIN_DATE{std::chrono::local_days(std::chrono::year{1} / 1 / 1)};
    static constexpr platform::backend::Timestamp MIN_TIMESTAMP = platform::backend::Timestamp::FromMicros(-62135596800LL * 1000000);

    UserBean() = default;
    // From a document's field map. A missing "email" (or one that is not text) reads as "";
    // "saveTutorial" is read only when present. Any other key missing or of the wrong type
    // throws std::invalid_argument naming it.
    explicit UserBean(const platform::backend::ValueMap& fields);
    // The record the SOS personal-data form writes; saveTutorial is empty.
    UserBean(std::string email, std::string nickName, std::string firstName, std::string lastName,
             foundation::DateTime birthday, std::string citizenID, std::string phoneNumber, std::string address,
             std::string schoolName, foundation::BotGender botGender, int32_t point);

    // "point" and "saveTutorial" converted as the document stores them; throws
    // std::invalid_argument when the value is not a number in the 32-bit range.
    static int32_t ToInt32(const platform::backend::Value& value, const std::string& key);
    // A stored birthday in local time and back. Dates before 1700 (outside the clock's range)
    // all stand for "no birthday": MIN_DATE and MIN_TIMESTAMP.
    static foundation::DateTime BirthdayFromTimestamp(platform::backend::Timestamp timestamp);
    static platform::backend::Timestamp BirthdayToTimestamp(foundation::DateTime birthday);

    std::string email;
    std::string nickName;
    int32_t point = 0;
    std::string firstName;
    std::string lastName;
    // Local time.
    foundation::DateTime birthday = MIN_DATE;
    std::string citizenID;
    std::string phoneNumber;
    std::string address;
    std::string schoolName;
    foundation::BotGender botGender = foundation::BotGender::Male;
    std::vector<int32_t> saveTutorial;
};

} // namespace accounts
