/*
 * Fills a request for help, turns it into the document to store and compares it with another,
 * without checking its texts.
 */
#include "help/sosrecord/SOSBean.h"

#include "foundation/dates/DeviceClock.h"
#include "platform/backend/Timestamp.h"

#include <tuple>
#include <utility>

namespace help {

using platform::backend::Value;

// province comes before address here but after it among the members; both are strings, so a
// swapped call still compiles.
SOSBean::SOSBean(int id, foundation::DateTime dateCreate, std::string topic, std::string fullName, std::string nickName,
                 std::string email, std::string phoneNumber, std::string province, std::string address, std::string detail,
                 std::string sosType, std::string sosStatus)
    : id(id), dateCreate(dateCreate), topic(std::move(topic)), fullName(std::move(fullName)), nickName(std::move(nickName)),
      email(std::move(email)), phoneNumber(std::move(phoneNumber)), address(std::move(address)),
      province(std::move(province)), detail(std::move(detail)), sosType(std::move(sosType)),
      sosStatus(std::move(sosStatus)) {}

platform::backend::ValueMap SOSBean::ToMap(const std::string& uid) const {
    return {
        {"uid", Value(uid)},
        {"dateCreate", Value(platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(dateCreate)))},
        {"topic", Value(topic)},
        {"fullName", Value(fullName)},
        {"nickName", Value(nickName)},
        {"email", Value(email)},
        {"phoneNumber", Value(phoneNumber)},
        {"province", Value(province)},
        {"address", Value(address)},
        {"detail", Value(detail)},
        {"type", Value(sosType)},
        {"status", Value(sosStatus)},
    };
}

bool SOSBean::IsSameRequest(const SOSBean& other) const {
    // Ties references to the compared fields, so nothing is copied. A new field has to be added
    // here, or requests that differ only in it count as the same.
    auto fields = [](const SOSBean& bean) {
        return std::tie(bean.id, bean.topic, bean.fullName, bean.nickName, bean.email, bean.phoneNumber, bean.address,
                        bean.province, bean.detail, bean.sosType, bean.sosStatus);
    };
    return fields(*this) == fields(other);
}

} // namespace help
