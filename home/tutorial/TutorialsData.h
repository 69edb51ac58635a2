#pragma once

#include <string>
#include <vector>

namespace home {

// One slideshow of the built-in list: its name in the settings' list, the background picture and
// the slides, each a resource key.
struct TutorialsData {
    std::string title;
    std::string bgImage;
    std::vector<std::string> pathImage;
};

// The text asset "tutorials_data_list"; a tutorial's index is its place in the list.
struct TutorialsDataList {
    static constexpr const char* ASSET_KEY = "tutorials_data_list";

    std::vector<TutorialsData> tutorialsDataList;

    // Throws std::runtime_error on text that is not such a list.
    static TutorialsDataList Parse(const std::string& json);
};

} // namespace home
