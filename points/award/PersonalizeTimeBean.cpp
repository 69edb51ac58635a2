/*
 * Builds the cool-down record from a field map through one local reader, so a missing field and a
 * bad number both throw with the document path and field name in the message.
 */
#include "points/award/PersonalizeTimeBean.h"

#include "points/award/NumberValue.h"

#include <stdexcept>

namespace points {

PersonalizeTimeBean::PersonalizeTimeBean(const platform::backend::ValueMap& fields) {
    auto read = [&](const char* name) {
        auto found = fields.find(name);
        if (found == fields.end()) {
            throw std::invalid_argument(std::string("balances/personalizeTime has no \"") + name + "\"");
        }
        // The prefixed name becomes the start of ToInt32's message, as in
        // "balances/personalizeTime personalizeOpenAdviceTime is not a 32-bit whole number".
        return NumberValue::ToInt32(found->second, std::string("balances/personalizeTime ") + name);
    };
    personalizeOpenAdviceTime = read("personalizeOpenAdviceTime");
    personalizeOpenQuizChatTime = read("personalizeOpenQuizChatTime");
    personalizeOpenQuizFormTime = read("personalizeOpenQuizFormTime");
    personalizeOpenRewardTime = read("personalizeOpenRewardTime");
    personalizeResumeQuizFormTime = read("personalizeResumeQuizFormTime");
    personalizeResumeQuizTestTime = read("personalizeResumeQuizTestTime");
}

} // namespace points
