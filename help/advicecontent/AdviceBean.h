#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "points/rewards/DataStatus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace help {

// One article of "adviceCategories/{category}/advices": its two image packages (the waves behind
// and the pages) and one background colour per page.
class AdviceBean {
public:
    static constexpr const char* COLLECTION = "advices";

    AdviceBean() = default;
    // Throws std::invalid_argument for a missing, null or unparsable field.
    explicit AdviceBean(const platform::backend::DocumentSnapshot& document);

    std::string uid;
    std::string title;
    std::string thumbnailPath;
    std::string cellBGColor;
    std::string backgroundImageList;
    std::string foregroundImageList;
    std::vector<std::string> bgColorList;
    int32_t id = 0;
    int32_t order = 0;
    points::DataStatus dataStatus = points::DataStatus::Draft;
};

} // namespace help
