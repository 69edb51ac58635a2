// The life-skill tests as a person meets them in the app: opened from home, the advice of a
// choice, a test left and resumed, finished to its result with the points; and a finished test's
// result opened from the list and taken again. Pictures land in shots/quiz-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(QuizTestScriptsTest, ATestIsLeftResumedAndFinishedFromHome) {
    const auto data = e2e::FreshData("quiz-test-e2e");
    const auto shots = std::filesystem::current_path() / "shots" / "quiz-app";
    e2e::RegisterAccount(data, "mint.e2e@example.com", "pass1234");

    e2e::Played run = e2e::Play("quiz_tests.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_quiz_test_list_done.png")) << run.output;
}

TEST(QuizTestScriptsTest, AFinishedTestsResultIsOpenedFromTheListAndTakenAgain) {
    const auto data = e2e::FreshData("quiz-test-again-e2e");
    const auto shots = std::filesystem::current_path() / "shots" / "quiz-app";
    const std::string uid = e2e::RegisterAccount(data, "nok.e2e@example.com", "pass1234");
    using platform::backend::Value;
    using platform::backend::ValueArray;
    ValueArray choices;
    for (int choice : {0, 1, 2, 1, 0, 2, 1, 2, 1}) choices.emplace_back(choice);
    e2e::OverwriteFields(data, "users/" + uid + "/userQuizTest/done1",
                         {{"createDate", Value(platform::backend::Timestamp::Now())},
                          {"points", Value(9)},
                          {"quizTestCategory", Value("t3_online_safety")},
                          {"isDone", Value(true)},
                          {"choiceIDs", Value(choices)}});

    e2e::Played run = e2e::Play("quiz_tests_again.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_quiz_test_list_again.png")) << run.output;
}

} // namespace
