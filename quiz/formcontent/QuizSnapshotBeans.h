#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/QuerySnapshot.h"

#include <algorithm>
#include <vector>

namespace quiz {

// Every document of a snapshot as a bean, in the store's order.
template <class Bean> std::vector<Bean> SnapshotBeans(const platform::backend::QuerySnapshot& snapshot) {
    std::vector<Bean> list;
    list.reserve(snapshot.Count());
    for (const platform::backend::DocumentSnapshot& document : snapshot.Documents()) list.emplace_back(document);
    return list;
}

// By ascending "order"; equal orders keep the store's order.
template <class Bean> std::vector<Bean> ByOrder(std::vector<Bean> list) {
    std::stable_sort(list.begin(), list.end(), [](const Bean& a, const Bean& b) { return a.order < b.order; });
    return list;
}

} // namespace quiz
