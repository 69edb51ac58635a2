#pragma once

#include "backend/store/AccessOperation.h"
#include "platform/backend/Value.h"

#include <optional>
#include <string>

namespace backend::store {

// One client access for AccessRules to judge.
//  - path: the document path, or the collection path for List.
//  - existingFields: the stored document (null when it does not exist).
//  - newFields: the whole document as it would be after the write (for a merge, the stored
//    fields with the written ones applied); null for reads and deletes.
// The server fills callerUid from the session, never from the request.
struct AccessRequest {
    std::optional<std::string> callerUid;
    AccessOperation operation = AccessOperation::Get;
    std::string path;
    const platform::backend::ValueMap* existingFields = nullptr;
    const platform::backend::ValueMap* newFields = nullptr;
};

} // namespace backend::store
