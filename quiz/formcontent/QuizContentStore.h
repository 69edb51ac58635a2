#pragma once

#include "platform/backend/Documents.h"
#include "platform/backend/Query.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "points/award/DocumentReadExtension.h"
#include "quiz/formcontent/QuizSnapshotBeans.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::backend {
class Auth;
}

// The reads and writes the quiz families' content services share: each service names only its
// collections and beans.
namespace quiz::QuizContentStore {

// Which order a content read gives its beans in.
enum class ContentOrder { Store, ByOrder };

// The active documents of the collection at path as beans: in the store's order, or by ascending
// "order" with equal orders as the store gives them. Read anew when subscribed; db must outlive
// the stream.
template <class Bean, ContentOrder Order>
platform::rx::Observable<std::vector<Bean>> ActiveBeans(platform::backend::Documents& db, std::string path) {
    return points::DocumentReadExtension::Read<platform::backend::QuerySnapshot>(
        [store = &db, path] {
            return store->Collection(path).WhereEqualTo("isActive", platform::backend::Value(true)).GetSnapshotAsync();
        },
        [](const platform::backend::QuerySnapshot& snapshot) {
            if constexpr (Order == ContentOrder::ByOrder) return ByOrder(SnapshotBeans<Bean>(snapshot));
            else return SnapshotBeans<Bean>(snapshot);
        });
}

// "users/{uid}/{collection}" of the signed-in account; nobody signed in throws the 2000 "Cannot
// Login" error.
std::string UserCollectionPath(platform::backend::Auth& auth, const std::string& collection);

// Every document of the signed-in user's collection as beans, in the store's order; the path is
// asked for when subscribed.
template <class Bean>
platform::rx::Observable<std::vector<Bean>>
UserBeans(platform::backend::Auth& auth, platform::backend::Documents& db, std::string collection) {
    return points::DocumentReadExtension::Read<platform::backend::QuerySnapshot>(
        [account = &auth, store = &db, collection] {
            return store->Collection(UserCollectionPath(*account, collection)).GetSnapshotAsync();
        },
        [](const platform::backend::QuerySnapshot& snapshot) { return SnapshotBeans<Bean>(snapshot); });
}

// Writes document whole into the signed-in user's collection: to a new document when isNew, else
// over the document id. The stream gives the id written.
platform::rx::Observable<std::string> WriteUserDocument(platform::backend::Auth& auth,
                                                        platform::backend::Documents& db,
                                                        std::string collection, bool isNew, std::string id,
                                                        platform::backend::ValueMap document);

} // namespace quiz::QuizContentStore
