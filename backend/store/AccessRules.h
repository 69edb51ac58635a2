#pragma once

#include "backend/store/AccessRequest.h"

#include <string>

namespace backend::store {

// The document rules for clients (the callable functions and seeding bypass them):
//  - nobody signed in: nothing;
//  - users/{uid}: the owner reads, creates and updates it; "point" may be created as 0 (or left
//    out) and never changed afterwards (a write that keeps the stored value passes); no client
//    delete, since that would reset the balance; no list of "users" (EmailInUse answers the
//    e-mail question without fields);
//  - users/{uid}/{diaryList,userQuizForm,userQuizTest,userQuizChats}/{id}: owner reads and writes;
//  - users/{uid}/{userRewardPoints,userHistoryPoints,userRedeems}/{id}: owner reads only;
//  - balances, rewards, news, quizFormCategory, quizTestCategory, quizSituationCategory,
//    adviceCategories and everything below them: any signed-in user reads, nobody writes;
//  - sos/{id}: create only, with "uid" equal to the caller, "status" "Pending", a known "type", a
//    timestamp "dateCreate" and bounded texts without control characters, nothing else; never
//    read, changed or deleted;
//  - everything else: denied.
class AccessRules {
public:
    bool Allows(const AccessRequest& request) const;
    // Throws FirestoreError PERMISSION_DENIED (7) when Allows is false.
    void Check(const AccessRequest& request) const;
};

} // namespace backend::store
