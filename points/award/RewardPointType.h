#pragma once

#include "foundation/text/EnumName.h"

namespace points {

// The kinds of point-earning action. Stored and sent as the member name with its first letter in
// lower case (DiaryMood travels as diaryMood): RewardPointTypeExtension.
enum class RewardPointType {
    Register = 0,
    DiaryMood = 1,
    WeeklyMood = 2,
    MonthlyMood = 3,
    AdviceEnd = 4,
    Idle = 5,
    ClickBot = 6,
    QuizForm = 7,
    QuizTest = 8,
    QuizChat = 9,
    BotReward = 10,
    BotDiaryMood = 11,
    BotAdvice = 12,
    BotQuizForm = 13,
    BotQuizChat = 14,
};

inline constexpr foundation::EnumName<RewardPointType, 15> REWARD_POINT_TYPE_NAMES(
    {"Register", "DiaryMood", "WeeklyMood", "MonthlyMood", "AdviceEnd", "Idle", "ClickBot", "QuizForm", "QuizTest",
     "QuizChat", "BotReward", "BotDiaryMood", "BotAdvice", "BotQuizForm", "BotQuizChat"});

} // namespace points
