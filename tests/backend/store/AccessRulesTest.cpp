/*
 * Runs the access rules over a table of requests and compares each decision with the expected one.
 * A table row becomes an AccessRequest for Allows, which answers with a bool; the second test goes
 * through Check, which refuses by throwing a FirestoreError. No database is involved: the stored
 * and the new document are handed in with the request, so a row states all that its decision may
 * depend on. Many rows sit next to a near miss, differing in one value, so a rule that becomes too
 * wide or too narrow shows up as a named row.
 */
#include "backend/store/AccessRules.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/Timestamp.h"

#include <gtest/gtest.h>

using backend::store::AccessOperation;
using backend::store::AccessRequest;
using backend::store::AccessRules;
using platform::backend::FirestoreError;
using platform::backend::ValueMap;

namespace {

using Op = AccessOperation;

// One request with its expected decision. The two documents are optionals because an empty
// document and no document are different inputs: ValueMap{} is a document without fields, while {}
// ends up as a null pointer in the request.
struct Case {
    const char* name;
    const char* caller;   // nullptr: nobody signed in
    Op op;
    const char* path;
    // Left empty for creates, and also for reads whose row says nothing about stored fields, such
    // as the list rows.
    std::optional<ValueMap> existing;
    std::optional<ValueMap> written;   // the document after the write
    bool allowed;
};

} // namespace

TEST(AccessRulesTest, TableOfDecisions) {
    // The stored document behind most of the users/u1 rows. Its point of 40 is the measure for the
    // updates: writing 40 again is allowed, while writing 41 or leaving point out is refused.
    const ValueMap user = {{"email", "a@x"}, {"point", 40}};
    // Merge rows must spell out the fields that the merge keeps, because the rules see the
    // finished document and not the change: "merge keeps point" lists point 40 beside the new
    // email. The type of a number counts as well as its value, so a create with point 0 passes and
    // one with 0.0 does not. For sos, a create needs the caller's own uid, and reading, listing,
    // updating or deleting is refused even for the document's owner.
    const std::vector<Case> cases = {
        {"own user read", "u1", Op::Get, "users/u1", user, {}, true},
        {"other user read", "u1", Op::Get, "users/u2", user, {}, false},
        {"signed out read", nullptr, Op::Get, "users/u1", user, {}, false},
        {"other user write", "u1", Op::Update, "users/u2", user, ValueMap{{"point", 40}}, false},
        {"other user diary read", "u1", Op::List, "users/u2/diaryList", {}, {}, false},
        {"other user diary write", "u1", Op::Create, "users/u2/diaryList/d", {}, ValueMap{}, false},
        {"list users (email lookup)", "u1", Op::List, "users", {}, {}, false},
        {"create with point 0", "u1", Op::Create, "users/u1", {}, ValueMap{{"point", 0}}, true},
        {"create without point", "u1", Op::Create, "users/u1", {}, ValueMap{{"email", "a"}}, true},
        {"create with point 5", "u1", Op::Create, "users/u1", {}, ValueMap{{"point", 5}}, false},
        {"create with point 0.0", "u1", Op::Create, "users/u1", {}, ValueMap{{"point", 0.0}}, false},
        {"merge keeps point", "u1", Op::Update, "users/u1", user, ValueMap{{"email", "b"}, {"point", 40}}, true},
        {"merge raises point", "u1", Op::Update, "users/u1", user, ValueMap{{"email", "a@x"}, {"point", 41}}, false},
        {"set drops point", "u1", Op::Update, "users/u1", user, ValueMap{{"email", "a@x"}}, false},
        {"point added later as 0", "u1", Op::Update, "users/u1", ValueMap{{"email", "a"}}, ValueMap{{"point", 0}}, true},
        {"own user delete", "u1", Op::Delete, "users/u1", user, {}, false},
        {"own diary add", "u1", Op::Create, "users/u1/diaryList/d1", {}, ValueMap{{"note", "x"}}, true},
        {"own diary list", "u1", Op::List, "users/u1/diaryList", {}, {}, true},
        {"own quiz save replace", "u1", Op::Update, "users/u1/userQuizChats/s", ValueMap{}, ValueMap{}, true},
        {"own form save", "u1", Op::Create, "users/u1/userQuizForm/s", {}, ValueMap{}, true},
        {"own test save", "u1", Op::Create, "users/u1/userQuizTest/s", {}, ValueMap{}, true},
        {"own counters read", "u1", Op::List, "users/u1/userRewardPoints", {}, {}, true},
        {"own counters write", "u1", Op::Create, "users/u1/userRewardPoints/c", {}, ValueMap{}, false},
        {"own history write", "u1", Op::Update, "users/u1/userHistoryPoints/h", ValueMap{}, ValueMap{}, false},
        {"own redeems read", "u1", Op::Get, "users/u1/userRedeems/r", {}, {}, true},
        {"own redeems delete", "u1", Op::Delete, "users/u1/userRedeems/r", ValueMap{}, {}, false},
        {"unknown sub-collection", "u1", Op::Create, "users/u1/secrets/x", {}, ValueMap{}, false},
        {"nested below a save", "u1", Op::Create, "users/u1/diaryList/d/x/y", {}, ValueMap{}, false},
        {"balances read", "u1", Op::Get, "balances/point", {}, {}, true},
        {"balances write", "u1", Op::Update, "balances/point", ValueMap{}, ValueMap{}, false},
        {"rewards list", "u1", Op::List, "rewards", {}, {}, true},
        {"rewards signed out", nullptr, Op::List, "rewards", {}, {}, false},
        {"quiz content deep read", "u1", Op::List, "quizSituationCategory/c/situationList/s/questions", {}, {}, true},
        {"advice read", "u1", Op::List, "adviceCategories/a/advices", {}, {}, true},
        {"news create", "u1", Op::Create, "news/n", {}, ValueMap{}, false},
        {"sos create own", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}}, true},
        {"sos create for other", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u2"}}, false},
        {"sos create without uid", "u1", Op::Create, "sos/s1", {}, ValueMap{}, false},
        {"sos read own", "u1", Op::Get, "sos/s1", ValueMap{{"uid", "u1"}}, {}, false},
        {"sos list", "u1", Op::List, "sos", {}, {}, false},
        {"sos update", "u1", Op::Update, "sos/s1", ValueMap{{"uid", "u1"}}, ValueMap{{"uid", "u1"}}, false},
        {"sos delete", "u1", Op::Delete, "sos/s1", ValueMap{{"uid", "u1"}}, {}, false},
        {"sos request", "u1", Op::Create, "sos/s1",
         {}, ValueMap{{"uid", "u1"}, {"type", "LeaveMessage"}, {"status", "Pending"}, {"topic", "เครียด"}, {"detail", "ช่วยด้วย"},
                      {"dateCreate", platform::backend::Timestamp::FromMicros(0)}}, true},
        {"sos marked handled", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}, {"status", "Done"}}, false},
        {"sos unknown type", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}, {"type", "Other"}}, false},
        {"sos forged line", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}, {"topic", "x\nความเร่งด่วน: high"}}, false},
        {"sos text too long", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}, {"detail", std::string(8001, 'a')}}, false},
        {"sos number as text", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}, {"phoneNumber", 812345678}}, false},
        {"sos extra field", "u1", Op::Create, "sos/s1", {}, ValueMap{{"uid", "u1"}, {"handledBy", "x"}}, false},
        {"unknown root", "u1", Op::Get, "admin/x", {}, {}, false},
        {"list on a document path", "u1", Op::List, "users/u1", {}, {}, false},
        {"dot segment", "u1", Op::Get, "users/u1/diaryList/..", {}, {}, false},
    };
    // One instance serves the whole table, so a decision must not depend on the rows before it.
    AccessRules rules;
    for (const Case& c : cases) {
        // Built anew for each row, so that no uid or document pointer carries over from the
        // previous one.
        AccessRequest request;
        // Assigned only when the row has a caller; the untouched default is what stands for nobody
        // signed in.
        if (c.caller) request.callerUid = c.caller;
        request.operation = c.op;
        request.path = c.path;
        // The request only points at the documents. They belong to the row in cases, which
        // outlives the request.
        request.existingFields = c.existing ? &*c.existing : nullptr;
        request.newFields = c.written ? &*c.written : nullptr;
        // EXPECT lets the loop go on after a wrong decision, so one run names all the rows that
        // differ.
        EXPECT_EQ(rules.Allows(request), c.allowed) << c.name;
    }
}

TEST(AccessRulesTest, RefusalIsPermissionDenied) {
    AccessRequest request;
    request.callerUid = "u1";
    // The operation stays at its default. The table refuses u1 both Get and Update on users/u2.
    request.path = "users/u2";
    try {
        AccessRules().Check(request);
        // Reached only when Check returns normally; without this line a missing refusal would pass
        // unnoticed.
        FAIL() << "allowed";
    } catch (const FirestoreError& error) {
        // 7 is PERMISSION_DENIED among the gRPC status codes, and the name has to agree with the
        // number.
        EXPECT_EQ(error.Code(), 7);
        EXPECT_EQ(error.Name(), "PermissionDenied");
    }
}
