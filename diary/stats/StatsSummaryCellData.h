#pragma once

#include "diary/entries/Diary.h"

#include <memory>
#include <vector>

namespace diary {

enum class StatsSummaryCellType {
    DialyCell = 0,
    DialyCellEnd = 1,
    MountlyHeaderCell = 2,
    MountlyBodyCell = 3,
    MountlyFooterCell = 4,
    MountlyHeaderFooterCell = 5,
};

// One item of an entry list; shared by the list's cells and the description panel.
struct StatsSummaryCellData {
    StatsSummaryCellType cellType = StatsSummaryCellType::DialyCell;
    Diary diaryCellData;
};

using StatsSummaryItems = std::vector<std::shared_ptr<StatsSummaryCellData>>;

namespace StatsSummaryItemList {
// One item per entry in the order given; the last is DialyCellEnd.
StatsSummaryItems Daily(const std::vector<Diary>& entries);
// The week's entries by weekday, Sunday first, days without entries skipped: one entry gives a
// header-and-footer item, more give header, bodies and footer in the order given.
StatsSummaryItems Monthly(const std::vector<Diary>& weekEntries);
} // namespace StatsSummaryItemList

} // namespace diary
