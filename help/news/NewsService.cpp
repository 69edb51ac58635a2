/*
 * Reads the news marked active from the document database and turns the documents into NewsBeans.
 * GetNewsList hands Read two functions: the first starts the query, the second maps the finished
 * snapshot to a list.
 */
#include "help/news/NewsService.h"

#include "foundation/connection/FirebaseManager.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Query.h"
#include "points/award/DocumentReadExtension.h"

namespace help {

using platform::backend::QuerySnapshot;

NewsService::NewsService() : db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<NewsBean>> NewsService::GetNewsList() const {
    const NewsService* service = this;
    return points::DocumentReadExtension::Read<QuerySnapshot>(
        [service] {
            return service->db.Collection(NewsBean::COLLECTION)
                .WhereEqualTo("active", platform::backend::Value(true))
                .GetSnapshotAsync();
        },
        [](const QuerySnapshot& snapshot) {
            // No active news gives an empty list, not an error.
            std::vector<NewsBean> list;
            list.reserve(snapshot.Count());
            for (const auto& document : snapshot.Documents()) list.emplace_back(document);
            return list;
        });
}

} // namespace help
