/*
 * Groups a day's entries by emote text, counting each group and noting its latest time, then ranks
 * the groups with two stable sorts.
 */
#include "diary/calendar/DominantMood.h"

#include <algorithm>

namespace diary {

std::optional<std::string> DominantMood(const std::vector<Diary>& dayEntries) {
    struct Group {
        std::string emote;
        int count = 0;
        Diary::TimePoint newest{};
    };
    std::vector<Group> groups;
    for (const Diary& entry : dayEntries) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.emote == entry.emote; });
        if (it == groups.end()) {
            groups.push_back({entry.emote, 1, entry.time});
        } else {
            ++it->count;
            it->newest = std::max(it->newest, entry.time);
        }
    }
    if (groups.empty()) {
        return std::nullopt;
    }
    // The lesser criterion is sorted first; the stable sort by count then keeps that order among
    // ties. With Sad at 9:00 and 11:00 and Happy at 10:00 and 12:00, both count 2 and Happy wins.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.newest > b.newest; });
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.count > b.count; });
    return groups.front().emote;
}

} // namespace diary
