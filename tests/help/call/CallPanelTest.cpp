// The call panel on the virtual clock: the five-second countdowns, what ends them, the hotline
// calls with their records, and the chat button.

#include "tests/help/SOSFixture.h"

#include "help/call/CallPanelPod.h"
#include "help/call/CallPanelView.h"
#include "help/call/ContactManager.h"

#include <fstream>

namespace help::testing {
namespace {

// Reaches the call panel through the section's view and moves the clock by hand, so that countdown
// and wait times can be checked to fractions of a second.
class CallPanelTest : public SOSFixture {
protected:
    CallPanelView& Call() { return *sos->callPanelView.Get(); }
    // Yields an empty text when the label is missing, so a comparison fails instead of
    // dereferencing nothing.
    std::string Count() { return Call().CountDownText ? Call().CountDownText->GetText() : ""; }
    bool Counting() { return Call().callingObject && Call().callingObject->ActiveSelf(); }
    // Topic 1 (an emergency) chosen and its call panel open.
    void OpenEmergency() {
        // A failed ASSERT in this helper returns from the helper alone; the calling test carries
        // on with its next line.
        Open();
        Go(SOSNodes::OPEN);
        ASSERT_TRUE(Press("Topic1"));
        ASSERT_EQ(Node(), SOSNodes::EMERGENCY_CALL);
    }
    // Whole seconds on the clock without the rest of Settle, so the countdown is exact.
    void Seconds(double seconds) { runtime.AdvanceMillis(seconds * 1000); }
};

TEST_F(CallPanelTest, TheCountdownFallsFromFiveToZeroASecondApart) {
    Open();
    // A pod of the test's own, not the one the panel uses, so the timer is checked without buttons
    // or navigation.
    CallPanelPod pod;
    auto countdown = pod.CountDownTime(5, 0);
    std::vector<int> seen;
    int completions = 0;
    auto values = countdown->CurrentTime.AsObservable().Subscribe([&](int value) { seen.push_back(value); });
    auto done = countdown->OnComplete.AsObservable().Subscribe([&](platform::rx::Unit) { ++completions; });
    EXPECT_EQ(seen, std::vector<int>{5}) << "the held value at once";
    for (int expected = 4; expected >= 0; --expected) {
        Seconds(1);
        EXPECT_EQ(seen.back(), expected);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pod.IsCountingDown());
    // Three more seconds after zero must add neither a value nor a second completion, which shows
    // that the timer has stopped.
    Seconds(3);
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(completions, 1);
}

TEST_F(CallPanelTest, CancelledAtThreeNothingIsDialledStoredOrLogged) {
    OpenEmergency();
    // Pressed without settling: Settle() advances the clock by at least 3 x 400 ms = 1.2 s, which
    // would use up part of the countdown and spoil the "5" expected next.
    ASSERT_TRUE(Press("CallButton", false));
    EXPECT_TRUE(Counting());
    EXPECT_EQ(Count(), "5");
    Seconds(2);
    EXPECT_EQ(Count(), "3");
    ASSERT_TRUE(Press("CancelEmergencyButton", false));
    EXPECT_FALSE(Counting());
    // Well past the three seconds that were left, and followed by Settle() so that a late store
    // write would be seen as well.
    Seconds(10);
    Settle();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Events("sos").empty());
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(CallPanelTest, ACompletedCountdownDialsOnceAndRecordsTheCall) {
    OpenEmergency();
    ASSERT_TRUE(Press("CallButton", false));
    // Brackets the end of the countdown: nothing at 4.9 s, the call at 5.1 s. At 5.4 s the further
    // 0.2 s wait is over too and the countdown part is hidden.
    Seconds(4.9);
    EXPECT_TRUE(opened.empty());
    Seconds(0.2);
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:1300"}));
    Seconds(0.3);
    EXPECT_FALSE(Counting()) << "the countdown part goes 0.2 s after the call";
    EXPECT_EQ(Node(), SOSNodes::EMERGENCY_CALL);
    // The record is written asynchronously, so frames are pumped until it appears; the checks
    // after Settle() then also catch a second call.
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 1; }));
    Settle();
    EXPECT_EQ(opened.size(), 1u);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Text(records[0], "type"), "EmergencyCall");
    EXPECT_EQ(Text(records[0], "status"), "Pending");
    EXPECT_EQ(Text(records[0], "topic"), Panel().ChosenTopic().HeaderText);
    EXPECT_EQ(Text(records[0], "fullName"), "Ploy Sukjai");
    EXPECT_EQ(Text(records[0], "phoneNumber"), "0812345678");
    for (const char* empty : {"province", "address", "detail"}) EXPECT_EQ(Text(records[0], empty), "") << empty;
    EXPECT_TRUE(embedded->GetOutbox().List().empty()) << "a call asks for no notice";
    EXPECT_EQ(Events("sos"), (std::vector<std::vector<std::string>>{
                                 {"topic_sos=" + Panel().ChosenTopic().HeaderText, "type=EmergencyCall"}}));
    // Nothing may answer a telephone link here: the person is told how to dial.
    const auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "โทร 1300");
    EXPECT_NE(dialogs[0].message.find("1300"), std::string::npos);
}

TEST_F(CallPanelTest, TheMentalHealthCountdownStartsByItselfAndReturnsToTheMethods) {
    Open();
    Go(SOSNodes::OPEN);
    ASSERT_TRUE(Press("Topic3"));
    // No CallButton is pressed on this path: choosing the method opens the call panel and starts
    // the countdown at once.
    ASSERT_TRUE(Press("CallMentalHealthButton", false));
    EXPECT_EQ(State(), SOSPanelState::SelectMethodCall);
    EXPECT_TRUE(Counting());
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(Call().backButton->GetSceneObject().ActiveSelf());
    // At 5.05 s the call has gone out but the 0.2 s wait still runs, so the node is unchanged.
    // Another 0.25 s makes 5.30 s, past the 5.2 s at which the panel returns to the methods.
    Seconds(5.05);
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:1323"}));
    EXPECT_EQ(Node(), SOSNodes::SELECT_METHOD_CALL);
    Seconds(0.25);
    EXPECT_EQ(Node(), SOSNodes::SELECT_METHOD);
    EXPECT_FALSE(Counting());
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 1; }));
    EXPECT_EQ(Text(Records()[0], "type"), "EmergencyCall");
}

// Every way out of a countdown ends it: nothing is dialled after the person has gone.
TEST_F(CallPanelTest, LeavingTheCallStopsItsCountdownAndItsWait) {
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    // The ways differ in who ends the countdown: the panel's button, the graph's exit link, the
    // section's close node, and a node outside the section that forwards home as soon as it is
    // entered.
    const Way ways[] = {
        {"cancel", [this] { ASSERT_TRUE(Press("CancelSelectMethodButton", false)); }},
        {"back key's exit link", [this] { graph->ExitCurrentNode(); }},
        {"section closed", [this] { Go(SOSNodes::CLOSE); }},
        {"another section", [this] { Go(OTHER_SECTION_NODE); }},
    };
    Open();
    for (const Way& way : ways) {
        Go(SOSNodes::OPEN);
        ASSERT_TRUE(Press("Topic3"));
        ASSERT_TRUE(Press("CallMentalHealthButton", false));
        // Leaves with three seconds to go; the eight seconds after leaving would let a countdown
        // that still ran reach its call.
        Seconds(2);
        way.leave();
        EXPECT_FALSE(Counting()) << way.name;
        Seconds(8);
        EXPECT_TRUE(opened.empty()) << way.name;
    }
    // Left in the short wait after a call: the section does not pull the person back.
    Go(SOSNodes::OPEN);
    ASSERT_TRUE(Press("Topic3"));
    ASSERT_TRUE(Press("CallMentalHealthButton", false));
    Seconds(5.05);
    ASSERT_EQ(opened.size(), 1u);
    // Navigates directly instead of through Go(), and within the roughly 0.15 s that remain of the
    // wait. The following second lets a leftover wait fire, which would move the node away from
    // home.
    foundation::HomeGraphStateController::Instance().GotoNodeByName(SOSNodes::CLOSE);
    Seconds(1);
    EXPECT_EQ(Node(), HOME_NODE);
    Settle();
    EXPECT_TRUE(Records().size() <= 1u);
}

TEST_F(CallPanelTest, TheChatButtonRecordsALoveCareRequestWithoutACountdown) {
    OpenEmergency();
    ASSERT_TRUE(Press("ChatButton"));
    EXPECT_FALSE(Counting());
    // The whole list is compared, so the chat link must be the one thing opened and no telephone
    // link may join it.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/kind-companion/messenger/counselling"}));
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 1; }));
    EXPECT_EQ(Text(Records()[0], "type"), "LoveCare");
    EXPECT_EQ(Events("sos"), (std::vector<std::vector<std::string>>{
                                 {"topic_sos=" + Panel().ChosenTopic().HeaderText, "type=LoveCare"}}));
}

// The deployment's numbers come from the remote configuration; one that is no number never
// leaves the person without a line to call.
TEST_F(CallPanelTest, AMalformedConfiguredNumberFallsBackToThePublicLine) {
    // Must be written before Open(), which fetches the remote configuration. The stream is a
    // temporary, so it is closed and its text flushed at the end of this statement.
    std::ofstream(folder / "backend" / "remote_config_override.json")
        << R"({"sos_abuse_help_phone": "13 00;reboot", "sos_mental_health_phone": "1667"})";
    accounts::testing::LogLines log;
    OpenEmergency();
    ASSERT_TRUE(Press("CallButton", false));
    Seconds(5.1);
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:1300"}));
    EXPECT_TRUE(log.Contains("sos_abuse_help_phone is not a telephone number"));
    EXPECT_EQ(ContactManager::MentalHealthPhone(), "1667") << "a number the deployment sets is used";
}

TEST(ContactManagerTest, OnlyATelephoneNumberIsDialled) {
    struct Case {
        const char* text;
        bool number;
    };
    // Four and ten digits pass, two and eleven do not. Spaces, punctuation and a leading plus are
    // refused even when the remaining digits would do.
    for (const Case& c : {Case{"1323", true}, Case{"0812345678", true}, Case{"12", false}, Case{"", false},
                          Case{"13 23", false}, Case{"1323;rm", false}, Case{"+661323", false}, Case{"12345678901", false}}) {
        EXPECT_EQ(ContactManager::IsPhoneNumber(c.text), c.number) << c.text;
    }
}

} // namespace
} // namespace help::testing
