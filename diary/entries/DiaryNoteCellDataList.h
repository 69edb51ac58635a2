#pragma once

#include "diary/entries/DiaryNoteCellData.h"

#include <string>
#include <string_view>
#include <vector>

namespace diary {

// The reason categories, from the built-in text asset "diary_note_cell_list":
// {"diaryNoteCellDataList": [{"name": "...", "spritePath": "..."}, ...]}. List order is display order.
class DiaryNoteCellDataList {
public:
    static constexpr const char* ASSET_KEY = "diary_note_cell_list";

    // Throws std::invalid_argument on text that is not that shape.
    static DiaryNoteCellDataList FromJson(std::string_view text);

    bool operator==(const DiaryNoteCellDataList&) const = default;

    std::vector<DiaryNoteCellData> diaryNoteCellDataList;
};

} // namespace diary
