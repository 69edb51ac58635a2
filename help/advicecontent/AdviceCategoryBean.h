#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "points/rewards/DataStatus.h"

#include <cstdint>
#include <string>

namespace help {

// One advice category of "adviceCategories"; its uid keys the category's articles.
class AdviceCategoryBean {
public:
    static constexpr const char* COLLECTION = "adviceCategories";

    AdviceCategoryBean() = default;
    // Throws std::invalid_argument for a missing, null or unparsable field.
    explicit AdviceCategoryBean(const platform::backend::DocumentSnapshot& document);

    std::string uid;
    std::string title;
    std::string thumbnailPath;
    std::string cellBGColor;
    int32_t id = 0;
    int32_t order = 0;
    points::DataStatus dataStatus = points::DataStatus::Draft;
};

} // namespace help
