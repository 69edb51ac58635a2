/*
 * Reads the topic list from JSON text, strict about the outer shape and lenient about single
 * topics: a wrong root throws, a wrong entry is logged and skipped, and the rest keep their order.
 */
#include "help/sostopics/SelectTopicData.h"

#include "foundation/text/TextValidate.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>

namespace help {

namespace {
bool IsInt(const nlohmann::json& topic, const char* key) {
    if (!topic.contains(key) || !topic[key].is_number_integer()) {
        return false;
    }
    // Read wide and then checked, so a number too large for int is refused and not cut: 3000000000
    // is above 2147483647 and fails. Negative numbers fail too.
    const auto value = topic[key].get<long long>();
    return value >= 0 && value <= INT32_MAX;
}
bool IsText(const nlohmann::json& topic, const char* key, std::size_t limit) {
    // The type is tested before the text is read, because get throws on another type.
    return topic.contains(key) && topic[key].is_string() &&
           foundation::TextValidate::IsPlainText(topic[key].get<std::string>(), limit);
}
} // namespace

SelectTopicDataList SelectTopicDataList::FromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("selectTopicDataList") ||
        !root["selectTopicDataList"].is_array()) {
        throw std::invalid_argument("select_toppic_data_list: expected {\"selectTopicDataList\": [...]}");
    }
    SelectTopicDataList list;
    int position = 0;
    for (const nlohmann::json& topic : root["selectTopicDataList"]) {
        // Counted before the checks, so the logged number is the topic's 1-based place in the
        // asset.
        ++position;
        if (!topic.is_object() || !IsInt(topic, "id") || !IsInt(topic, "type") || !IsText(topic, "name", NAME_LIMIT) ||
            topic["name"].get<std::string>().empty() || (topic.contains("subtitle") && !IsText(topic, "subtitle", SUBTITLE_LIMIT))) {
            platform::runtime::Log::Error("select_toppic_data_list: topic " + std::to_string(position) + " left out");
            continue;
        }
        SelectTopicData data;
        data.id = topic["id"].get<int>();
        data.name = topic["name"].get<std::string>();
        data.subtitle = topic.value("subtitle", std::string());
        data.type = topic["type"].get<int>();
        list.selectTopicDataList.push_back(std::move(data));
    }
    return list;
}

} // namespace help
