// The chat result's band: found by the score against the bands' lower bounds, whatever order they
// are stored in.

#include "quiz/chatresult/QuizChatResultBand.h"

#include <gtest/gtest.h>

namespace quiz {
namespace {

// Builds band lists from bare lower bounds and checks which band a score selects. Each band's
// header repeats its bound, so the table can name the expected band by its text, and a null header
// stands for no band.
std::vector<QuizChatResultBean> Bands(std::initializer_list<int> points) {
    std::vector<QuizChatResultBean> bands;
    for (int point : points) {
        QuizChatResultBean band;
        band.point = point;
        band.resultHeader = "band " + std::to_string(point);
        bands.push_back(band);
    }
    return bands;
}

TEST(QuizChatResultBandTest, TheBandIsTheHighestBoundAtOrBelowTheScore) {
    struct Case {
        std::vector<QuizChatResultBean> bands;
        int score;
        const char* header; // null: no band
    };
    // Score 15 must give band 10 from both storage orders. Score 4 lies below the smallest bound,
    // 5, and an empty list has no bound, so both give null.
    const Case cases[] = {
        {Bands({20, 10, 0}), 15, "band 10"}, {Bands({20, 10, 0}), 20, "band 20"}, {Bands({20, 10, 0}), 0, "band 0"},
        {Bands({0, 10, 20}), 15, "band 10"}, {Bands({0, 10, 20}), 19, "band 10"}, {Bands({0, 10, 20}), 20, "band 20"},
        {Bands({0, 10, 20}), 99, "band 20"}, {Bands({5, 10}), 4, nullptr},      {Bands({}), 3, nullptr},
    };
    for (const Case& c : cases) {
        const QuizChatResultBean* band = QuizChatResultBand::Find(c.bands, c.score);
        if (!c.header) {
            EXPECT_EQ(band, nullptr) << c.score;
        } else {
            // ASSERT, because the next line dereferences the pointer.
            ASSERT_NE(band, nullptr) << c.score;
            EXPECT_EQ(band->resultHeader, c.header) << c.score;
        }
    }
}

} // namespace
} // namespace quiz
