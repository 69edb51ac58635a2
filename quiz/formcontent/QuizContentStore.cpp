/*
 * Builds the signed-in user's collection path and writes one document under it. The write looks up
 * the account and picks its target inside the task, then hands the target's id to the result step
 * through a shared string.
 */
#include "quiz/formcontent/QuizContentStore.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "platform/backend/Auth.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/DocumentReference.h"

#include <memory>

namespace quiz::QuizContentStore {

std::string UserCollectionPath(platform::backend::Auth& auth, const std::string& collection) {
    auto account = auth.CurrentUser();
    // The uid is read from account next, so a null one has to stop here.
    if (!account) std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    return "users/" + account->uid + "/" + collection;
}

platform::rx::Observable<std::string> WriteUserDocument(platform::backend::Auth& auth,
                                                        platform::backend::Documents& db,
                                                        std::string collection, bool isNew, std::string id,
                                                        platform::backend::ValueMap document) {
    // The id of the document written, known once the task has started.
    auto written = std::make_shared<std::string>(std::move(id));
    // auth and db are captured as pointers and must outlive the stream.
    return points::DocumentReadExtension::Read<platform::backend::Unit>(
        [account = &auth, store = &db, collection, isNew, written, document] {
            platform::backend::CollectionReference saves = store->Collection(UserCollectionPath(*account, collection));
            // When isNew, the id passed in is ignored and then replaced by the target's own;
            // otherwise it selects the document to overwrite.
            platform::backend::DocumentReference target = isNew ? saves.Document() : saves.Document(*written);
            *written = target.Id();
            return target.SetAsync(document);
        },
        [written](const platform::backend::Unit&) { return *written; });
}

} // namespace quiz::QuizContentStore
