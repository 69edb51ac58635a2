/*
 * Queries the published categories and articles and turns each snapshot into a sorted list of
 * records. The Task methods build and start the query. The Observable methods wrap them in a
 * callable and pass it to DocumentReadExtension::Read with ByOrder as the mapping step.
 */
#include "help/advicecontent/AdviceService.h"

#include "foundation/connection/FirebaseManager.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Query.h"
#include "points/award/DocumentReadExtension.h"

#include <algorithm>

namespace help {

using platform::backend::QuerySnapshot;
using platform::backend::Task;
using platform::backend::Value;

namespace {

// The records in the store's order, then stably by order.
template <class Bean> std::vector<Bean> ByOrder(const QuerySnapshot& snapshot) {
    std::vector<Bean> list;
    list.reserve(snapshot.Count());
    for (const auto& document : snapshot.Documents()) list.emplace_back(document);
    // Documents A, B, C with orders 2, 1, 1 come out as B, C, A: the tie keeps the store's order.
    std::stable_sort(list.begin(), list.end(), [](const Bean& a, const Bean& b) { return a.order < b.order; });
    return list;
}

} // namespace

AdviceService::AdviceService() : db(foundation::FirebaseManager::Instance().Documents()) {}

Task<QuerySnapshot> AdviceService::GetAdviceCategories() const {
    return db.Collection(AdviceCategoryBean::COLLECTION).WhereEqualTo("status", Value(PUBLISHED)).GetSnapshotAsync();
}

Task<QuerySnapshot> AdviceService::GetAdvices(const std::string& categorieUID) const {
    // For the uid "c1" this gives "adviceCategories/c1/advices".
    const std::string path = std::string(AdviceCategoryBean::COLLECTION) + "/" + categorieUID + "/" + AdviceBean::COLLECTION;
    return db.Collection(path).WhereEqualTo("status", Value(PUBLISHED)).GetSnapshotAsync();
}

platform::rx::Observable<std::vector<AdviceCategoryBean>> AdviceService::GetAdviceCategorieList() const {
    // The callable holds a plain pointer, so this service must still exist when a subscription
    // starts its read. AdviceRepository owns it for that time.
    const AdviceService* service = this;
    return points::DocumentReadExtension::Read<QuerySnapshot>([service] { return service->GetAdviceCategories(); },
                                                              ByOrder<AdviceCategoryBean>);
}

platform::rx::Observable<std::vector<AdviceBean>> AdviceService::GetAdviceList(const std::string& categorieUID) const {
    const AdviceService* service = this;
    // The uid is captured by value, as the caller's string may be gone before the read starts.
    return points::DocumentReadExtension::Read<QuerySnapshot>(
        [service, categorieUID] { return service->GetAdvices(categorieUID); }, ByOrder<AdviceBean>);
}

} // namespace help
