/*
 * Reads a news item from a store document, field by field, and orders lists of items for display.
 */
#include "help/news/NewsBean.h"

#include "points/award/DocumentFieldExtension.h"

#include <algorithm>
#include <tuple>

namespace help {

NewsBean::NewsBean(const platform::backend::DocumentSnapshot& document) {
    using F = points::DocumentFieldExtension;
    Priority = F::Int32(document, "priority");
    Image = F::Text(document, "image");
    // A null link is no link.
    LinkOut = F::Require(document, "linkout").IsNull() ? std::string() : F::Text(document, "linkout");
    StartDate = F::LocalTime(document, "startDate");
    CreateDate = F::LocalTime(document, "createDate");
}

std::vector<NewsBean> NewsBean::Sorted(std::vector<NewsBean> list) {
    // A later key counts only when the earlier ones are equal: priority 1 comes before priority 2
    // whatever the dates. The list is a copy, so the caller's order stays.
    std::stable_sort(list.begin(), list.end(), [](const NewsBean& a, const NewsBean& b) {
        return std::tie(a.Priority, a.StartDate, a.CreateDate) < std::tie(b.Priority, b.StartDate, b.CreateDate);
    });
    return list;
}

} // namespace help
