// The chat quizzes as a person meets them in the app: opened from home, a category played as a
// chat, left in the middle and resumed, finished to its result with the points; and a finished
// category's result opened from the list and played again. Pictures land in shots/chat-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ChatQuizScriptsTest, ACategoryIsPlayedLeftResumedAndFinishedFromHome) {
    const auto data = e2e::FreshData("chat-quiz-e2e");
    const auto shots = std::filesystem::current_path() / "shots" / "chat-app";
    e2e::RegisterAccount(data, "ploy.e2e@example.com", "pass1234");

    e2e::Played run = e2e::Play("chat_quiz.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_chat_categories_done.png")) << run.output;
}

TEST(ChatQuizScriptsTest, AFinishedCategorysResultIsOpenedFromTheListAndPlayedAgain) {
    const auto data = e2e::FreshData("chat-quiz-again-e2e");
    const auto shots = std::filesystem::current_path() / "shots" / "chat-app";
    const std::string uid = e2e::RegisterAccount(data, "praew.e2e@example.com", "pass1234");
    using platform::backend::Value;
    e2e::OverwriteFields(data, "users/" + uid + "/userQuizChats/done1",
                         {{"createDate", Value(platform::backend::Timestamp::Now())},
                          {"currentPoint", Value(7)},
                          {"currentSituation", Value("quarrel")},
                          {"isDone", Value(true)},
                          {"situationCategory", Value("s2_pressure_home")}});

    e2e::Played run = e2e::Play("chat_quiz_again.txt", data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "app_chat_categories_again.png")) << run.output;
}

} // namespace
