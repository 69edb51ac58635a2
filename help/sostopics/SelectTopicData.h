#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace help {

// One help topic of the built-in list. type 0 leads to the call countdown, 1 to the choice of
// a help method.
struct SelectTopicData {
    int id = 0;
    std::string name;
    std::string subtitle;
    int type = 0;

    bool operator==(const SelectTopicData&) const = default;
};

// The topics, from the built-in text asset "select_toppic_data_list":
// {"selectTopicDataList": [{"id": 1, "name": "...", "subtitle": "...", "type": 0}, ...]}, in
// display order.
struct SelectTopicDataList {
    static constexpr const char* ASSET_KEY = "select_toppic_data_list";
    // A topic's name is stored in the requests, so it is plain text of at most this many
    // characters; the subtitle is shown only.
    static constexpr std::size_t NAME_LIMIT = 100;
    static constexpr std::size_t SUBTITLE_LIMIT = 400;

    // Throws std::invalid_argument on text that is not that shape. A topic without an integer id
    // and type, or whose texts are not plain text within their limits, is left out (logged).
    static SelectTopicDataList FromJson(std::string_view text);

    bool operator==(const SelectTopicDataList&) const = default;

    std::vector<SelectTopicData> selectTopicDataList;
};

} // namespace help
