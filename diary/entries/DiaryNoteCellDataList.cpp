/*
 * Parses the reason categories, strict about the outer shape and lenient about the fields inside a
 * cell.
 */
#include "diary/entries/DiaryNoteCellDataList.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace diary {

DiaryNoteCellDataList DiaryNoteCellDataList::FromJson(std::string_view text) {
    // With exceptions switched off, malformed text yields a discarded value, so bad syntax and a
    // wrong shape end in the same std::invalid_argument.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("diaryNoteCellDataList") ||
        !root["diaryNoteCellDataList"].is_array()) {
        throw std::invalid_argument("diary_note_cell_list: expected {\"diaryNoteCellDataList\": [...]}");
    }
    DiaryNoteCellDataList list;
    for (const nlohmann::json& cell : root["diaryNoteCellDataList"]) {
        // One cell of the wrong kind rejects the whole text; no partial list is returned.
        if (!cell.is_object()) {
            throw std::invalid_argument("diary_note_cell_list: a cell is not an object");
        }
        DiaryNoteCellData data;
        // Absent fields read as empty, as a JSON mapper fills a record's defaults.
        if (cell.contains("name") && cell["name"].is_string()) {
            data.name = cell["name"].get<std::string>();
        }
        if (cell.contains("spritePath") && cell["spritePath"].is_string()) {
            data.spritePath = cell["spritePath"].get<std::string>();
        }
        list.diaryNoteCellDataList.push_back(std::move(data));
    }
    return list;
}

} // namespace diary
