// Storing a request for help and asking for its notice, against the embedded backend.

#include "tests/help/SOSFixture.h"

#include "help/sosrecord/SOSBean.h"
#include "help/sosrecord/SOSRepository.h"
#include "platform/backend/Timestamp.h"

namespace help::testing {
namespace {

class SOSRepositoryTest : public SOSFixture {
protected:
    SOSRepository& Repository() { return foundation::RepositoryProvider::Instance().Get<SOSRepository>(); }
    // The words stay the same whatever the topic number, so a test picks only the urgency by it.
    // The creation time is taken anew at each call, so two requests with the same words can still
    // differ in it.
    static SOSBean Request(int topic, const std::string& type = "LeaveMessage", const std::string& detail = "นอนไม่หลับ") {
        return SOSBean(topic, foundation::DeviceClock::Now(), "เครียดเรื่องเรียน", "Ploy Sukjai", "Ploy", "ploy@example.com",
                       "0812345678", "เชียงใหม่", "", detail, type, SOSBean::STATUS_PENDING);
    }
    static int Code(std::exception_ptr error) { return SOSText::CodeOf(error); }
    std::vector<backend::functions::Outbox::Entry> Notices() { return embedded->GetOutbox().List(); }
};

TEST(SOSPriorityTest, TopicsOneAndTwoAreUrgent) {
    // 0 and 3 lie on either side of the urgent pair, so a range widened by one would fail.
    for (const auto& [topic, priority] : {std::pair{0, Priority::low}, std::pair{1, Priority::high}, std::pair{2, Priority::high},
                                         std::pair{3, Priority::low}, std::pair{7, Priority::low}}) {
        EXPECT_EQ(SOSRepository::PriorityOf(topic), priority) << topic;
    }
}

TEST_F(SOSRepositoryTest, AStoredRequestIsTheDocumentAndItsNoticeNamesIt) {
    uid = SignedInUser();
    Outcome<platform::rx::Unit> sent = Await(Repository().SendSOS(Request(2)));
    ASSERT_FALSE(sent.error) << Message(sent.error);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records[0];
    const platform::backend::ValueMap expected = {
        {"uid", platform::backend::Value(uid)},
        {"dateCreate", platform::backend::Value(platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::UtcNow()))},
        {"topic", platform::backend::Value("เครียดเรื่องเรียน")},
        {"fullName", platform::backend::Value("Ploy Sukjai")},
        {"nickName", platform::backend::Value("Ploy")},
        {"email", platform::backend::Value("ploy@example.com")},
        {"phoneNumber", platform::backend::Value("0812345678")},
        {"province", platform::backend::Value("เชียงใหม่")},
        {"address", platform::backend::Value("")},
        {"detail", platform::backend::Value("นอนไม่หลับ")},
        {"type", platform::backend::Value("LeaveMessage")},
        {"status", platform::backend::Value("Pending")},
    };
    for (const auto& [key, value] : expected) {
        // The creation time depends on the moment of sending, so only its kind is checked, not its
        // value.
        if (key == "dateCreate") {
            EXPECT_TRUE(record.Fields().at(key).IsTimestamp());
        } else {
            EXPECT_EQ(record.Fields().at(key), value) << key;
        }
    }
    // With every expected field found, an equal count means that nothing else was stored.
    EXPECT_EQ(record.Fields().size(), expected.size()) << "the topic's number is not stored";
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].body.find("รหัสคำขอ: " + record.Id()), std::string::npos) << notices[0].body;
    EXPECT_NE(notices[0].body.find("ความเร่งด่วน: high"), std::string::npos);
    // The notice names the record and its urgency, which is high for topic 2. What the person
    // entered about themselves must be in neither the body nor the subject.
    for (const char* personal : {"Ploy", "0812345678", "ploy@example.com", "เชียงใหม่", "นอนไม่หลับ"}) {
        EXPECT_EQ(notices[0].body.find(personal), std::string::npos) << personal;
        EXPECT_EQ(notices[0].subject.find(personal), std::string::npos) << personal;
    }
}

TEST_F(SOSRepositoryTest, ARequestNobodyWaitsForIsStoredWithoutANotice) {
    uid = SignedInUser();
    // The result is dropped, yet the record is written: storing does not depend on someone waiting
    // for it, the notice does.
    Repository().SendSOS(Request(1, "EmergencyCall", ""));
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 1; }));
    // Gives a notice that follows the record half a second to turn up.
    runtime.AdvanceMillis(500);
    EXPECT_EQ(Text(Records()[0], "type"), "EmergencyCall");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SOSRepositoryTest, AFailedAddAsksForNoNoticeAndIsLoggedEvenUnwatched) {
    uid = SignedInUser();
    embedded->Faults().Set("sos", {std::chrono::milliseconds(0), 14, "unavailable"});
    Outcome<platform::rx::Unit> sent = Await(Repository().SendSOS(Request(2)));
    // The injected code 14 comes out as 2014, while a failed notice with code 13 comes out as 3213
    // in the retry test, so the number tells which step failed.
    EXPECT_EQ(Code(sent.error), 2014);
    // Created after the first failure, so the line it finds can come only from the second,
    // unwatched one.
    accounts::testing::LogLines log;
    Repository().SendSOS(Request(3, "Psychologist", ""));
    EXPECT_TRUE(PumpUntil([&] { return log.Contains("unavailable"); })) << "an unwatched failure is not lost";
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SOSRepositoryTest, ARetryAfterAFailedNoticeStoresNoSecondRecord) {
    uid = SignedInUser();
    embedded->Faults().Set("v1_emailNotification", {std::chrono::milliseconds(0), 13, "internal"});
    Outcome<platform::rx::Unit> first = Await(Repository().SendSOS(Request(4)));
    EXPECT_EQ(Code(first.error), 3213);
    ASSERT_EQ(Records().size(), 1u) << "the record stays when only the notice fails";
    embedded->Faults().ClearAll();
    runtime.AdvanceMillis(1000);
    // This call builds a new bean with the same words and is matched to the record already stored,
    // so only the notice is sent, and it names that record.
    Outcome<platform::rx::Unit> retry = Await(Repository().SendSOS(Request(4)));
    ASSERT_FALSE(retry.error) << Message(retry.error);
    EXPECT_EQ(Records().size(), 1u);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].body.find(Records()[0].Id()), std::string::npos);
    // Once noticed, the same words again are a new request.
    ASSERT_FALSE(Await(Repository().SendSOS(Request(4))).error);
    // A successful notice ends the link to the earlier record; otherwise someone asking twice in
    // the same words would be stored once.
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_EQ(Notices().size(), 2u);
}

TEST_F(SOSRepositoryTest, NobodySignedInIsCannotLogin) {
    // Unlike the other tests of this fixture, this one does not call SignedInUser; the failure
    // then has the code 2000 and not one derived from a backend fault.
    Outcome<platform::rx::Unit> sent = Await(Repository().SendSOS(Request(1)));
    EXPECT_EQ(Code(sent.error), 2000);
}

} // namespace
} // namespace help::testing
