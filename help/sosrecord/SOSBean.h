#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/Value.h"

#include <string>

namespace help {

// One request for help as the "sos" collection stores it. id is the topic's number: it decides
// the notice's priority and is not stored.
class SOSBean {
public:
    static constexpr const char* STATUS_PENDING = "Pending";

    SOSBean() = default;
    SOSBean(int id, foundation::DateTime dateCreate, std::string topic, std::string fullName, std::string nickName,
            std::string email, std::string phoneNumber, std::string province, std::string address, std::string detail,
            std::string sosType, std::string sosStatus);

    // The document of this request by the account uid.
    platform::backend::ValueMap ToMap(const std::string& uid) const;
    // The same request sent again: every field but the moment it was made.
    bool IsSameRequest(const SOSBean& other) const;

    int id = 0;
    // Local time.
    foundation::DateTime dateCreate{};
    std::string topic;
    std::string fullName;
    std::string nickName;
    std::string email;
    std::string phoneNumber;
    std::string address;
    std::string province;
    std::string detail;
    std::string sosType;
    std::string sosStatus;
};

} // namespace help
