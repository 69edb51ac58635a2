// The advice section and the news pop-up as a person meets them in the app: an article read to
// its last page with the reading points, and the news of the start declined for the rest of the
// day, so the next start of the day shows none. Pictures land in shots/advice-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "advice-app";

bool Shot(const std::string& name) { return std::filesystem::exists(SHOTS / (name + ".png")); }

TEST(AdviceNewsScriptsTest, AnArticleReadToItsLastPageEarnsTheReadingPoints) {
    const auto data = e2e::FreshData("advice-e2e");
    e2e::RegisterAccount(data, "ploy.advice@example.com", "pass1234");
    e2e::Played run = e2e::Play("advice_reading.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"advice_categories", "advice_article_list", "advice_first_page", "advice_mid_swipe",
                             "advice_last_page_points"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }
}

TEST(AdviceNewsScriptsTest, NewsDeclinedAtTheStartStaysAwayForTheRestOfTheDay) {
    const auto data = e2e::FreshData("news-e2e");
    e2e::RegisterAccount(data, "ploy.news@example.com", "pass1234");
    e2e::Played first = e2e::Play("news_decline.txt", data, SHOTS);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    e2e::Played second = e2e::Play("news_next_start.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(Shot("news_popup_at_start")) << first.output;
    EXPECT_TRUE(Shot("news_not_again_today")) << second.output;
}

} // namespace
