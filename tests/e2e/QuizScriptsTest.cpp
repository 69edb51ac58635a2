// The questionnaires as a person meets them in the app: opened from home, a form left and
// resumed, finished for its points, another left without its answers; and a category finished
// to its radar chart and started again. Pictures land in shots/quiz-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(QuizScriptsTest, AFormIsLeftResumedAndFinishedFromHome) {
    const auto data = e2e::FreshData("quiz-e2e");
    const auto shots = std::filesystem::current_path() / "shots" / "quiz-app";
    e2e::RegisterAccount(data, "fon.e2e@example.com", "pass1234");

    e2e::Played run = e2e::Play("quiz_forms.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_quiz_categories_progress.png")) << run.output;
}

TEST(QuizScriptsTest, ACategoryFinishedShowsItsChartAndStartsAgain) {
    const auto data = e2e::FreshData("quiz-chart-e2e");
    const auto shots = std::filesystem::current_path() / "shots" / "quiz-app";
    const std::string uid = e2e::RegisterAccount(data, "kwan.e2e@example.com", "pass1234");
    using platform::backend::Value;
    using platform::backend::ValueArray;
    using platform::backend::ValueMap;
    auto entry = [](const char* form, int sum) {
        return Value(ValueMap{{"quizFormList", Value(form)}, {"points", Value(ValueArray{Value(sum)})},
                              {"choiceIDs", Value(ValueArray{})}, {"isDone", Value(true)}});
    };
    e2e::OverwriteFields(data, "users/" + uid + "/userQuizForm/round1",
                         {{"createDate", Value(platform::backend::Timestamp::Now())},
                          {"quizFormCategory", Value("f2_stress_friends")},
                          {"isDone", Value(false)},
                          {"points", Value(ValueArray{entry("stress", 5), entry("friends", 14)})}});

    e2e::Played run = e2e::Play("quiz_category_chart.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_quiz_categories_again.png")) << run.output;
}

} // namespace
