/*
 * Compares the email in a requested write with the stored one and, when it changes on a user
 * record, asks AuthService who signs in with it.
 */
#include "backend/auth/ContactAddressRule.h"

#include "platform/backend/FirestoreError.h"
#include "platform/backend/ResourcePath.h"

namespace backend::auth {

using platform::backend::FirestoreError;
using platform::backend::GrpcStatus;
using platform::backend::ValueMap;

namespace {

// The pointer refers into the given map and is valid only as long as that map. A missing or
// non-string field gives null.
const std::string* EmailOf(const ValueMap* fields) {
    if (!fields) return nullptr;
    auto it = fields->find("email");
    return it != fields->end() && it->second.IsString() ? &it->second.AsString() : nullptr;
}

} // namespace

void ContactAddressRule::Check(const store::AccessRequest& request) const {
    const std::string* written = EmailOf(request.newFields);
    if (!written) return;
    const std::string* stored = EmailOf(request.existingFields);
    if (stored && *stored == *written) return;
    auto path = platform::backend::ResourcePath::Parse(request.path);
    // Only two-segment paths count: users/u1 is checked, users/u1/items/i1 passes.
    if (!path || path->Segments().size() != 2 || path->Segments()[0] != "users") return;
    auto owner = auth.FindUserByEmail(*written);
    if (owner && owner->uid != path->Segments()[1]) {
        throw FirestoreError(GrpcStatus::PERMISSION_DENIED, "The address belongs to another account.");
    }
}

} // namespace backend::auth
