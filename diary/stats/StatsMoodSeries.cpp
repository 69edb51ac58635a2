/*
 * Turns grouped diary entries into chart series and picks the matching colours. Build and Colours
 * walk the same mood range in the same order, so colour n belongs to series n; a change to one
 * loop must keep both in step.
 */
#include "diary/stats/StatsMoodSeries.h"

#include "diary/entries/DiaryEmoticonState.h"

#include <algorithm>

namespace diary::StatsMoodSeries {

namespace {
// Both loops step through the enum by number, so the moods from Happy to Confused must stay
// contiguous.
constexpr int FIRST_MOOD = static_cast<int>(DiaryEmoticonState::Happy);
constexpr int LAST_MOOD = static_cast<int>(DiaryEmoticonState::Confused);
} // namespace

int Count(const std::vector<Diary>& entries, const std::string& moodName) {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const Diary& d) { return d.emote == moodName; }));
}

std::vector<platform::chart::ChartSeries> Build(const std::vector<std::vector<Diary>>& groups) {
    std::vector<platform::chart::ChartSeries> series;
    for (int mood = FIRST_MOOD; mood <= LAST_MOOD; ++mood) {
        platform::chart::ChartSeries one{ToString(static_cast<DiaryEmoticonState>(mood)), true, {}};
        for (const auto& group : groups) {
            // An empty group still adds a point of 0, which keeps point n in line with group n in
            // each series.
            one.data.push_back({static_cast<double>(Count(group, one.name)), true});
        }
        series.push_back(std::move(one));
    }
    return series;
}

std::vector<platform::render::Color> Colours(const DiaryEmotionList& list) {
    std::vector<platform::render::Color> colours;
    for (int mood = FIRST_MOOD; mood <= LAST_MOOD; ++mood) {
        const DiaryEmotionData* data = list.Find(static_cast<DiaryEmoticonState>(mood));
        if (data) {
            const auto& c = data->emoteColor;
            colours.push_back({c.r, c.g, c.b, c.a});
        } else {
            colours.push_back(platform::render::Color::FromHex("#9AA5B1"));
        }
    }
    return colours;
}

} // namespace diary::StatsMoodSeries
