#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/DocumentSnapshot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace help {

// One item of "news": its picture, the link a tap opens ("" for none) and the sort keys, the
// dates in local time.
class NewsBean {
public:
    static constexpr const char* COLLECTION = "news";

    NewsBean() = default;
    // Throws std::invalid_argument when one of the five fields is missing or unreadable.
    explicit NewsBean(const platform::backend::DocumentSnapshot& document);

    int32_t Priority = 0;
    std::string Image;
    std::string LinkOut;
    foundation::DateTime StartDate{};
    foundation::DateTime CreateDate{};

    // By Priority, then StartDate, then CreateDate, all ascending; ties keep their order.
    static std::vector<NewsBean> Sorted(std::vector<NewsBean> list);
};

} // namespace help
