#include "accounts/record/UserBean.h"

#include "foundation/dates/DeviceClock.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace accounts {

using platform::backend::Value;
using platform::backend::ValueMap;

namespace {

const Value& Required(const ValueMap& fields, const std::string& key) {
    auto found = fields.find(key);
    if (found == fields.end()) {
        throw std::invalid_argument("The user document has no \"" + key + "\"");
    }
    return found->second;
}

std::string Text(const ValueMap& fields, const std::string& key) {
    const Value& value = Required(fields, key);
    if (!value.IsString()) {
        throw std::invalid_argument("The user document's \"" + key + "\" is not text");
    }
    return value.AsString();
}

} // namespace

int32_t UserBean::ToInt32(const Value& value, const std::string& key) {
    double number = 0;
    if (value.IsInt()) {
        number = static_cast<double>(value.AsInt());
    } else if (value.IsDouble()) {
        number = std::nearbyint(value.AsDouble());
    } else {
        throw std::invalid_argument("The user document's \"" + key + "\" is not a number");
    }
    if (!std::isfinite(number) || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument("The user document's \"" + key + "\" is out of the 32-bit range");
    }
    return static_cast<int32_t>(number);
}

namespace {
// 1700-01-01T00:00:00Z: the system clock counts nanoseconds and reaches back only to 1677.
constexpr int64_t EARLIEST_MICROS = -8520336000LL * 1000000;
} // namespace

foundation::DateTime UserBean::BirthdayFromTimestamp(platform::backend::Timestamp timestamp) {
    if (timestamp.Micros() < EARLIEST_MICROS) {
        return MIN_DATE;
    }
    return foundation::DeviceClock::ToLocal(timestamp);
}

platform::backend::Timestamp UserBean::BirthdayToTimestamp(foundation::DateTime birthday) {
    if (birthday.time_since_epoch().count() < EARLIEST_MICROS) {
        return MIN_TIMESTAMP;
    }
    return platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(birthday));
}

UserBean::UserBean(const ValueMap& fields) {
    auto mail = fields.find("email");
    if (mail != fields.end() && mail->second.IsString()) {
        email = mail->second.AsString();
    }
    nickName = Text(fields, "nickName");
    point = ToInt32(Required(fields, "point"), "point");
    firstName = Text(fields, "firstName");
    lastName = Text(fields, "lastName");
    const Value& born = Required(fields, "birthday");
    if (!born.IsTimestamp()) {
        throw std::invalid_argument("The user document's \"birthday\" is not a timestamp");
    }
    birthday = BirthdayFromTimestamp(born.AsTimestamp());
    citizenID = Text(fields, "citizenID");
    phoneNumber = Text(fields, "phoneNumber");
    address = Text(fields, "address");
    schoolName = Text(fields, "schoolName");
    botGender = foundation::ParseBotGender(Text(fields, "botGender"));
    auto tutorials = fields.find("saveTutorial");
    if (tutorials != fields.end()) {
        if (!tutorials->second.IsArray()) {
            throw std::invalid_argument("The user document's \"saveTutorial\" is not an array");
        }
        std::vector<int32_t> seen;
        for (const Value& index : tutorials->second.AsArray()) {
            seen.push_back(ToInt32(index, "saveTutorial"));
        }
        saveTutorial = std::move(seen);
    }
}

UserBean::UserBean(std::string email, std::string nickName, std::string firstName, std::string lastName,
                   foundation::DateTime birthday, std::string citizenID, std::string phoneNumber,
                   std::string address, std::string schoolName, foundation::BotGender botGender, int32_t point)
    : email(std::move(email)), nickName(std::move(nickName)), point(point), firstName(std::move(firstName)),
      lastName(std::move(lastName)), birthday(birthday), citizenID(std::move(citizenID)),
      phoneNumber(std::move(phoneNumber)), address(std::move(address)), schoolName(std::move(schoolName)),
      botGender(botGender) {}

} // namespace accounts
