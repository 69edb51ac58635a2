#pragma once

#include "platform/backend/Value.h"

namespace points {

// "balances/personalizeTime": the suggestion cool-downs in minutes. Read by BalanceService, so it
// lives beside it; the home screen's suggestion engine gives the values their meaning.
class PersonalizeTimeBean {
public:
    PersonalizeTimeBean() = default;
    // Throws (failing the read) when one of the six fields is missing or not a 32-bit whole number.
    explicit PersonalizeTimeBean(const platform::backend::ValueMap& fields);

    int personalizeOpenAdviceTime = 0;
    int personalizeOpenQuizChatTime = 0;
    int personalizeOpenQuizFormTime = 0;
    int personalizeOpenRewardTime = 0;
    int personalizeResumeQuizFormTime = 0;
    int personalizeResumeQuizTestTime = 0;
};

} // namespace points
