/*
 * Turns a save's stored timestamp into local time on reading and local time back into a universal
 * timestamp on writing, so both must agree on the zone.
 */
#include "quiz/formcontent/QuizBeanFields.h"

#include "foundation/dates/DeviceClock.h"
#include "platform/backend/Timestamp.h"

#include <stdexcept>

namespace quiz::QuizBeanFields {

foundation::DateTime ReadCreateDate(const QuizFieldReader& read) {
    const platform::backend::Value& created = read.Require("createDate");
    // Tested before the conversion so that the error can name the document.
    if (!created.IsTimestamp()) throw std::invalid_argument(read.Where() + " has a \"createDate\" that is not a timestamp");
    return foundation::DeviceClock::ToLocal(created.AsTimestamp());
}

platform::backend::Value CreateDateValue(foundation::DateTime createDate) {
    return platform::backend::Value(
        platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(createDate)));
}

} // namespace quiz::QuizBeanFields
