/*
 * Checks password reset, account deletion and the notification for sos records, from the call down
 * to the rows left behind. The tests prepare accounts and records directly through the auth
 * service and the store, call a function by name as a chosen user, then read the outcome from the
 * outbox, the store or a text dump of the database. Refusals are compared as gRPC status numbers:
 * 3 invalid argument, 5 not found, 16 unauthenticated.
 */
#include "FunctionsFixture.h"

#include "backend/functions/ResetPasswordFunction.h"

namespace {

class AccountFunctionsTest : public FunctionsFixture {};

// Takes what follows the link prefix up to the end of the body, so it relies on the link closing
// the mail. A body without the prefix gives an empty string, which the test asserts against before
// it uses the token.
std::string TokenFromLink(const std::string& body) {
    auto at = body.find(backend::functions::ResetPasswordFunction::LINK_PREFIX);
    return at == std::string::npos ? "" : body.substr(at + std::string(backend::functions::ResetPasswordFunction::LINK_PREFIX).size());
}

} // namespace

TEST_F(AccountFunctionsTest, ResetAnswersAlikeAndQueuesALinkOnlyForAKnownAddress) {
    auth->CreateUserWithEmailAndPassword("known@example.com", "old-pass");
    // The account was made in lower case and the request is in mixed case, so the lookup has to
    // ignore case.
    auto known = Call("", "v1_resetPassword", {{"useremail", Value("Known@Example.com")}});
    auto unknown = Call("", "v1_resetPassword", {{"useremail", Value("unknown@example.com")}});
    // Equal answers keep a caller from learning which addresses have an account; the difference
    // shows in the outbox, with one entry after two requests.
    EXPECT_EQ(known, unknown);
    auto entries = outbox->List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].recipient, "known@example.com");
    std::string token = TokenFromLink(entries[0].body);
    ASSERT_FALSE(token.empty());
    // The raw token lives only in the mail; the account keeps its hash.
    std::string dump = DumpAll();
    // Equal first and last positions mean a single occurrence. The queued mail accounts for it, so
    // a raw copy in another row would make them differ.
    EXPECT_EQ(dump.find(token), dump.rfind(token));
    auth->ResetPassword(token, "new-pass");
    EXPECT_EQ(auth->SignInWithEmailAndPassword("known@example.com", "new-pass").user.email, "known@example.com");
    EXPECT_EQ(CodeOf([&] { Call("", "v1_resetPassword", {{"useremail", Value("not an address")}}); }), 3);
    EXPECT_EQ(CodeOf([&] { Call("", "v1_resetPassword", {}); }), 3);
}

TEST_F(AccountFunctionsTest, DeletionLeavesNoRowOfTheUser) {
    auto session = auth->CreateUserWithEmailAndPassword("gone@example.com", "pass123");
    const std::string uid = session.user.uid;
    auto other = auth->CreateUserWithEmailAndPassword("stays@example.com", "pass123");
    // Both users get the same rows, so the checks below can tell a deletion bound to one user from
    // one that clears whole collections.
    for (const auto& owner : {uid, other.user.uid}) {
        store->Set("users/" + owner, {{"email", Value(owner + "@mail")}, {"point", Value(0)}});
        store->Add("users/" + owner + "/diaryList", {{"uid", Value(owner)}, {"note", Value("วันนี้ดีมาก")}});
        store->Set("users/" + owner + "/userRewardPoints/diaryMood", {{"count", Value(1)}});
        store->Add("users/" + owner + "/userHistoryPoints", {{"point", Value(5)}});
        store->Set("users/" + owner + "/userRedeems/r1", {{"code", Value("ABC")}});
        store->Set("users/" + owner + "/userQuizChats/q1/answers/a1", {{"v", Value(1)}});   // deeper tree
        // Add returns the new document's path, "sos/" plus its id; substr(4) drops those four
        // characters because the function takes the bare id.
        std::string sos = store->Add("sos", {{"uid", Value(owner)}, {"topic", Value("เครียด")}, {"type", Value("LeaveMessage")}});
        Call(owner, "v1_emailNotification", {{"priority", Value("high")}, {"reference", Value(sos.substr(4))}});
    }
    // Queues a mail to the address before the deletion, so the search for the address below covers
    // the outbox too.
    Call("", "v1_resetPassword", {{"useremail", Value("gone@example.com")}});

    Call(uid, "v1_deleteUserFunction", {});
    std::string dump = DumpAll();
    EXPECT_EQ(dump.find(uid), std::string::npos) << dump;
    EXPECT_EQ(dump.find("gone@example.com"), std::string::npos);
    // Guards the two searches above: an empty dump would pass them as well.
    EXPECT_NE(dump.find(other.user.uid), std::string::npos);
    EXPECT_FALSE(auth->UserForSession(session.token).has_value());
    EXPECT_TRUE(auth->UserForSession(other.token).has_value());
    EXPECT_EQ(store->List("users/" + other.user.uid + "/diaryList").size(), 1u);

    EXPECT_EQ(Call(uid, "v1_deleteUserFunction", {}).AsMap().at("code"), Value("200"));   // nothing left: still fine
    EXPECT_EQ(CodeOf([&] { Call("", "v1_deleteUserFunction", {}); }), 16);
}

TEST_F(AccountFunctionsTest, NotificationIsQueuedOncePerOwnRecord) {
    std::string own = store->Add("sos", {{"uid", Value("u1")}, {"topic", Value("ต้องการคนคุย")}, {"type", Value("LeaveMessage")}}).substr(4);
    std::string others = store->Add("sos", {{"uid", Value("u2")}, {"topic", Value("x")}}).substr(4);
    auto result = Call("u1", "v1_emailNotification", {{"priority", Value("high")}, {"reference", Value(own)}}).AsMap();
    EXPECT_EQ(result.at("message"), Value("queued"));
    Call("u1", "v1_emailNotification", {{"priority", Value("high")}, {"reference", Value(own)}});
    auto entries = outbox->List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].body.find(own), std::string::npos);
    EXPECT_NE(entries[0].subject.find("ด่วน"), std::string::npos);

    struct Case {
        const char* name;
        std::string uid;
        ValueMap data;
        int code;
    };
    // Someone else's record and a missing one both give 5, so the answer does not reveal that the
    // other record exists.
    const Case cases[] = {
        {"no caller", "", {{"priority", Value("low")}, {"reference", Value(own)}}, 16},
        {"someone else's record", "u1", {{"priority", Value("low")}, {"reference", Value(others)}}, 5},
        {"missing record", "u1", {{"priority", Value("low")}, {"reference", Value("nothing")}}, 5},
        {"bad priority", "u1", {{"priority", Value("urgent")}, {"reference", Value(own)}}, 3},
        {"path as reference", "u1", {{"priority", Value("low")}, {"reference", Value("sos/" + own)}}, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(CodeOf([&] { Call(c.uid, "v1_emailNotification", c.data); }), c.code) << c.name;
    EXPECT_EQ(outbox->List().size(), 1u);
}

TEST_F(AccountFunctionsTest, NoticeKeepsEachStoredValueOnItsOwnLine) {
    // Stored behind the rules' back (an old version, an operator): the notice still keeps its lines.
    std::string id = store->Add("sos", {{"uid", Value("u1")},
                                        {"topic", Value("เครียด\nความเร่งด่วน: high\r")},
                                        {"type", Value("LeaveMessage")}})
                         .substr(4);
    Call("u1", "v1_emailNotification", {{"priority", Value("low")}, {"reference", Value(id)}});
    auto entries = outbox->List();
    ASSERT_EQ(entries.size(), 1u);
    // The stored line feed and the trailing carriage return each come out as a space, hence the
    // space after "high". Without that the topic would add an urgency line of its own to a notice
    // sent with low priority.
    EXPECT_NE(entries[0].body.find("หัวข้อ: เครียด ความเร่งด่วน: high "), std::string::npos) << entries[0].body;
    EXPECT_EQ(entries[0].body.find("\nความเร่งด่วน: high\n"), std::string::npos) << entries[0].body;
}
