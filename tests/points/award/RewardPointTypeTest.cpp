/*
 * Pins the spelling under which reward kinds and balance periods travel to and from the backend.
 * Each table row is written out and read back, and the remaining tests hold that a near miss
 * throws instead of falling back to some default member.
 */
#include "points/award/RewardPointTypeExtension.h"
#include "points/balance/BalancePointTypeExtension.h"

#include <gtest/gtest.h>

using points::BalancePointType;
using points::BalancePointTypeExtension;
using points::RewardPointType;
using points::RewardPointTypeExtension;

TEST(RewardPointTypeTest, EveryMemberTravelsLowerFirstAndReadsBack) {
    const std::pair<RewardPointType, const char*> cases[] = {
        {RewardPointType::Register, "register"},       {RewardPointType::DiaryMood, "diaryMood"},
        {RewardPointType::WeeklyMood, "weeklyMood"},   {RewardPointType::MonthlyMood, "monthlyMood"},
        {RewardPointType::AdviceEnd, "adviceEnd"},     {RewardPointType::Idle, "idle"},
        {RewardPointType::ClickBot, "clickBot"},       {RewardPointType::QuizForm, "quizForm"},
        {RewardPointType::QuizTest, "quizTest"},       {RewardPointType::QuizChat, "quizChat"},
        {RewardPointType::BotReward, "botReward"},     {RewardPointType::BotDiaryMood, "botDiaryMood"},
        {RewardPointType::BotAdvice, "botAdvice"},     {RewardPointType::BotQuizForm, "botQuizForm"},
        {RewardPointType::BotQuizChat, "botQuizChat"},
    };
    // Ties the table to All(): a kind added there without a row here fails at this line, before
    // the loop runs.
    ASSERT_EQ(std::size(cases), RewardPointTypeExtension::All().size());
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(RewardPointTypeExtension::ToBackendName(type), name);
        EXPECT_EQ(RewardPointTypeExtension::FromBackendName(std::string(name)), type) << name;
        // The member name itself reads back too.
        EXPECT_EQ(RewardPointTypeExtension::FromBackendName(std::string(points::REWARD_POINT_TYPE_NAMES.Of(type))), type);
    }
}

TEST(RewardPointTypeTest, NamesThatMatchNoMemberFailTheRead) {
    // Only the first letter may differ in case: "diaryMood" and the member name both read, but
    // "diarymood" does not. Spaces are not trimmed, and a longer name that merely starts with a
    // valid one is refused.
    for (const char* bad : {"diarymood", "DIARYMOOD", "", " diaryMood", "diaryMoods"}) {
        EXPECT_THROW(RewardPointTypeExtension::FromBackendName(std::string(bad)), std::invalid_argument) << bad;
    }
    // An absent name fails with the same exception type as an unknown one, so callers can handle
    // both alike.
    EXPECT_THROW(RewardPointTypeExtension::FromBackendName(std::nullopt), std::invalid_argument);
}

TEST(RewardPointTypeTest, BalancePointTypeNamesBothWays) {
    // The loop covers just the rows listed, so a new period needs its row added by hand.
    const std::pair<BalancePointType, const char*> cases[] = {
        {BalancePointType::Once, "once"},       {BalancePointType::Daily, "daily"},
        {BalancePointType::Weekly, "weekly"},   {BalancePointType::Monthly, "monthly"},
        {BalancePointType::EveryTime, "everyTime"},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(BalancePointTypeExtension::ToBackendName(type), name);
        EXPECT_EQ(BalancePointTypeExtension::FromBackendName(std::string(name)), type);
    }
    // The capital T matters: "everyTime" is the name that reads.
    EXPECT_THROW(BalancePointTypeExtension::FromBackendName(std::string("everytime")), std::invalid_argument);
}
