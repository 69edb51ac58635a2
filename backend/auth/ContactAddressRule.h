#pragma once

#include "backend/auth/AuthService.h"
#include "backend/store/AccessRequest.h"

namespace backend::auth {

// A user record's "email" is a contact address its owner may change, but never to the sign-in
// address of another account: that address speaks for the other person (mail sent to the
// record, the question whether an address is in use).
class ContactAddressRule {
public:
    explicit ContactAddressRule(AuthService& auth) : auth(auth) {}

    // Throws FirestoreError PERMISSION_DENIED for a write of users/{uid} whose "email" changes
    // to the sign-in address of an account other than uid. A write that keeps the stored
    // address passes, whoever has signed up with it since.
    void Check(const store::AccessRequest& request) const;

private:
    AuthService& auth;
};

} // namespace backend::auth
