/*
 * Turns diary entries into list items, each a shared object holding its own copy of an entry and a
 * cell type chosen from the entry's place. Daily treats its input as one run, while Monthly first
 * groups it by weekday and treats each day as a run of its own.
 */
#include "diary/stats/StatsSummaryCellData.h"

#include "diary/stats/StatsGrouping.h"

namespace diary::StatsSummaryItemList {

namespace {
std::shared_ptr<StatsSummaryCellData> Item(StatsSummaryCellType type, const Diary& entry) {
    return std::make_shared<StatsSummaryCellData>(StatsSummaryCellData{type, entry});
}
} // namespace

StatsSummaryItems Daily(const std::vector<Diary>& entries) {
    StatsSummaryItems items;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Three entries give DialyCell, DialyCell, DialyCellEnd; a single entry is DialyCellEnd at
        // once.
        items.push_back(Item(i + 1 == entries.size() ? StatsSummaryCellType::DialyCellEnd
                                                     : StatsSummaryCellType::DialyCell,
                             entries[i]));
    }
    return items;
}

StatsSummaryItems Monthly(const std::vector<Diary>& weekEntries) {
    StatsSummaryItems items;
    for (const auto& day : StatsGrouping::GetDiaryListByDayOfWeek(weekEntries)) {
        if (day.size() == 1) {
            items.push_back(Item(StatsSummaryCellType::MountlyHeaderFooterCell, day[0]));
            continue;
        }
        // Four entries give header, body, body, footer, and two give header and footer with no
        // body. An empty day adds nothing.
        for (size_t i = 0; i < day.size(); ++i) {
            StatsSummaryCellType type = StatsSummaryCellType::MountlyBodyCell;
            if (i == 0) {
                type = StatsSummaryCellType::MountlyHeaderCell;
            } else if (i + 1 == day.size()) {
                type = StatsSummaryCellType::MountlyFooterCell;
            }
            items.push_back(Item(type, day[i]));
        }
    }
    return items;
}

} // namespace diary::StatsSummaryItemList
