#pragma once

#include "platform/chart/ChartData.h"
#include "platform/chart/ChartOptions.h"
#include "platform/render/Color.h"

#include <array>
#include <string>
#include <vector>

// Charts shaped like the statistics screens': twelve mood series in the moods' colours over the
// seven weekdays or the calendar weeks of a month, counts from a fixed pseudo-random history.
namespace mood_fixture {

inline const std::array<const char*, 12> MOODS{"Happy", "Exciting", "Normal",   "Stress",     "Nervous", "Bored",
                                               "Sad",   "Angry",    "Proud",    "Disappoint", "Lonely",  "Confused"};
inline const std::array<const char*, 12> COLOURS{"#FFC83D", "#FF8A3D", "#8FD3A8", "#F26D6D", "#B58CFF", "#9AA5B1",
                                                 "#5B8DEF", "#E0433B", "#F5A3C7", "#7C6FB0", "#4FB3BF", "#C28B5A"};
inline const std::vector<std::string> WEEKDAYS{"อา.", "จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส."};

inline std::vector<std::string> Weeks(int count) {
    std::vector<std::string> weeks;
    for (int i = 1; i <= count; ++i) weeks.push_back("สัปดาห์ที่ " + std::to_string(i));
    return weeks;
}

inline platform::chart::ChartOptions StatsOptions() {
    platform::chart::ChartOptions options;
    for (const char* hex : COLOURS) options.plotOptions.dataColors.push_back(platform::render::Color::FromHex(hex));
    options.emptyText = "ยังไม่มีบันทึกอารมณ์ในช่วงนี้";
    return options;
}

// A few entries a day, some days none, most moods calm: counts * scale per category.
inline platform::chart::ChartData History(const std::vector<std::string>& categories, int scale, unsigned seed = 7) {
    platform::chart::ChartData data;
    data.categories = categories;
    unsigned state = seed;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % 100u;
    };
    for (const char* mood : MOODS) {
        platform::chart::ChartSeries series{mood, true, {}};
        for (size_t i = 0; i < categories.size(); ++i) {
            unsigned roll = next();
            int count = roll < 55 ? 0 : roll < 85 ? 1 : roll < 96 ? 2 : 3;
            series.data.push_back({static_cast<double>(count * scale), true});
        }
        data.series.push_back(std::move(series));
    }
    return data;
}

} // namespace mood_fixture
