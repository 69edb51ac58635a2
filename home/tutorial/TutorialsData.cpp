/*
 * Turns the JSON text into the list of tutorials, keeping its order because a tutorial's index is
 * its place.
 */
#include "home/tutorial/TutorialsData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace home {

TutorialsDataList TutorialsDataList::Parse(const std::string& json) {
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        TutorialsDataList list;
        // Missing keys and wrong types throw, so one bad entry rejects the whole list instead of
        // shifting the indices after it.
        for (const auto& item : root.at("tutorialsDataList")) {
            TutorialsData data;
            data.title = item.at("title").get<std::string>();
            data.bgImage = item.at("bgImage").get<std::string>();
            data.pathImage = item.at("pathImage").get<std::vector<std::string>>();
            list.tutorialsDataList.push_back(std::move(data));
        }
        return list;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("tutorials_data_list: ") + error.what());
    }
}

} // namespace home
