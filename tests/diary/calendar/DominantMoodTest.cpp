/*
 * Checks that DominantMood picks the most frequent mood of a list, breaks ties by the latest
 * entry, and gives nullopt for an empty list.
 */
#include "diary/calendar/DominantMood.h"
#include "foundation/dates/DateTimeExtension.h"

#include <gtest/gtest.h>

using diary::Diary;

namespace {
Diary At(int hour, const char* emote) {
    return Diary(std::to_string(hour) + emote, "u", foundation::DateTimeExtension::MakeDateTime(2024, 3, 5, hour), emote,
                 "", "");
}
} // namespace

TEST(DominantMood, MostFrequentThenLatest) {
    struct Case {
        std::vector<Diary> entries;
        std::optional<std::string> mood;
    };
    // In the last case Angry and Sad both count two; Sad wins because its 20:00 entry is later
    // than Angry's 10:00.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{At(9, "Sad"), At(18, "Happy"), At(12, "Sad")}, "Sad"},
        {{At(9, "Sad"), At(18, "Happy")}, "Happy"},
        {{At(18, "Happy"), At(9, "Sad")}, "Happy"}, // table order does not matter
        {{At(8, "Angry"), At(20, "Sad"), At(10, "Angry"), At(11, "Sad")}, "Sad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(diary::DominantMood(c.entries), c.mood);
    }
}
