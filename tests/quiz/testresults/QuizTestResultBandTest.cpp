// The band a total reaches: by the bounds, whatever order the bands are stored in, with the lowest
// band for a total under every bound.

#include "quiz/testresults/QuizTestResultBand.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz {
namespace {

std::string HeaderAt(const std::vector<QuizTestResultBean>& bands, int32_t score) {
    const QuizTestResultBean* band = QuizTestResultBand::Find(bands, score);
    return band ? band->resultHeader : "none";
}

TEST(QuizTestResultBandTest, TheScoreFindsTheHighestBoundAtOrBelowItInAnyStoredOrder) {
    const std::vector<QuizTestResultBean> highFirst = {{20, "high", ""}, {10, "middle", ""}, {0, "low", ""}};
    const std::vector<QuizTestResultBean> lowFirst = {{0, "low", ""}, {10, "middle", ""}, {20, "high", ""}};
    const std::pair<int32_t, const char*> cases[] = {{15, "middle"}, {20, "high"}, {25, "high"}, {10, "middle"},
                                                     {9, "low"},     {0, "low"},   {-3, "low"}};
    for (const auto& [score, header] : cases) {
        EXPECT_EQ(HeaderAt(highFirst, score), header) << score;
        EXPECT_EQ(HeaderAt(lowFirst, score), header) << score << " stored lowest first";
    }
    EXPECT_EQ(HeaderAt({{5, "only", ""}}, 2), "only") << "under every band: the lowest";
    EXPECT_EQ(HeaderAt({}, 2), "none");
}

} // namespace
} // namespace quiz
