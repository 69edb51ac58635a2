// The robot choice and account creation: arrows and swipes, the account with its user document,
// the registration points shown once the home scene has loaded, a retry after a failed document
// write, an account left without a document, and a refused award.

#include "RegistrationPanelsFixture.h"

#include "accounts/registration/RegisterService.h"
#include "accounts/registration/RegistrationAward.h"
#include "platform/rx/Factories.h"
#include "platform/runtime/Input.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/RectTransform.h"

#include <set>
#include <stdexcept>

namespace accounts::testing {
namespace {

using platform::backend::Value;
using platform::backend::ValueArray;
using platform::runtime::Vector2;

class SelectBotPanelTest : public RegistrationPanelsFixture {
protected:
    Vector2 PositionOf(const platform::runtime::Handle<platform::runtime::SceneObject>& object) {
        return object->WorldPosition();
    }
    // Marker 1 is the place of the chosen robot. The female robot waits at marker 2 while the male
    // is chosen, and the male robot moves to marker 0 while the female is.
    Vector2 Marker(size_t index) { return BotStep().botPositon[index]->WorldPosition(); }
    float ScaleOf(const platform::runtime::Handle<platform::runtime::SceneObject>& object) {
        return object->LocalScale().x;
    }
    // Allows just under half a unit on each axis, because the positions compared are
    // floating-point results of a movement.
    static bool Near(Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }
    // The swipe area's centre, as a screen point.
    Vector2 StageCentre() {
        // Worked out from the rectangle at the time of the call, so it has to be asked for while
        // the robot step is laid out.
        auto rect = BotStep().botLimitButton->GetScreenRect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    // Press and release are queued apart, with two steps after each, so that the app gets to
    // handle the press before the release arrives. No movement is queued in between: the two end
    // points alone describe the swipe.
    void Swipe(Vector2 from, Vector2 to) {
        runtime.GetInput().QueuePointerDown(from);
        runtime.Step(2);
        runtime.GetInput().QueuePointerUp(to);
        runtime.Step(2);
    }
    // Counts the documents in the user's point history in the store itself, independently of the
    // balance, so a second credit shows even where the balance is not looked at.
    int HistoryCount(const std::string& uid) {
        int count = 0;
        for (const auto& document : embedded->Store().List("users/" + uid + "/userHistoryPoints")) {
            (void)document;
            ++count;
        }
        return count;
    }
    // Gives an empty string while the repository holds no user. Tests that build a document path
    // from it directly after a step that may fail assert first that it is not empty.
    std::string Uid() { return Repository().user ? Repository().user->uid : std::string(); }
    // The form and the step filled in, then the record as given, on the robot step without the
    // step's own address check.
    void ReachRobotStep(const std::string& email, const std::string& password) {
        FillValidRegistration("filled@example.com");
        GoTo("Login/SetPassword");
        // Written straight into the record, past the fields and their checks, and after the form
        // has been filled, since filling it sets an address of its own.
        Registration().registerBean.Email = email;
        Registration().registerBean.Password = password;
        GoTo("Login/SelectBot");
        Settle();
    }
};

TEST_F(SelectBotPanelTest, ArrowsMoveTheRobotsToTheirMarkersInAThirdOfASecond) {
    FillValidRegistration("bots@example.com");
    EXPECT_TRUE(Near(PositionOf(BotStep().maleBot), Marker(1))) << "the male robot first";
    EXPECT_TRUE(Near(PositionOf(BotStep().femaleBot), Marker(2)));
    EXPECT_EQ(Registration().registerBean.Gender, foundation::BotGender::Male);

    ASSERT_TRUE(Tap(BotStep().rightButton.Get()));
    // The move is caught on both sides of its end: after 150 ms the robot must still be short of
    // the marker, and after 150 + 200 = 350 ms, a little over a third of a second, it must have
    // arrived.
    runtime.AdvanceMillis(150);
    EXPECT_FALSE(Near(PositionOf(BotStep().femaleBot), Marker(1))) << "still on its way";
    runtime.AdvanceMillis(200);
    EXPECT_TRUE(Near(PositionOf(BotStep().femaleBot), Marker(1)));
    EXPECT_TRUE(Near(PositionOf(BotStep().maleBot), Marker(0)));
    // The robot also takes on the marker's scale, not just its position. One axis, x, is compared.
    EXPECT_FLOAT_EQ(ScaleOf(BotStep().femaleBot), BotStep().botPositon[1]->LocalScale().x);
    EXPECT_EQ(Registration().registerBean.Gender, foundation::BotGender::Female);

    ASSERT_TRUE(Tap(BotStep().leftButton.Get()));
    runtime.AdvanceMillis(350);
    EXPECT_TRUE(Near(PositionOf(BotStep().maleBot), Marker(1)));
    EXPECT_TRUE(Near(PositionOf(BotStep().femaleBot), Marker(2)));
    EXPECT_EQ(Registration().gender.Value(), foundation::BotGender::Male);
}

TEST_F(SelectBotPanelTest, OnlyAHorizontalSwipeBegunInTheAreaChangesTheRobot) {
    FillValidRegistration("swipe@example.com");
    ASSERT_TRUE(BotStep().IsSwipeWatchRunning());
    // Kept for the whole test, including the swipe made after the step has been left, when the
    // area can no longer be relied on to give its place.
    const Vector2 c = StageCentre();
    struct Case {
        const char* what;
        Vector2 from, to;
        foundation::BotGender expected;
    };
    // The cases build on each other: each expected value is the choice left after that swipe. The
    // first makes it Female at about 18 degrees from the horizontal (300 across, 100 down the
    // axis). The diagonal, the vertical and the tap must leave it so, the swipe to the right makes
    // it Male, and the one begun outside the area must not turn it back. Reordering the rows
    // changes what they prove.
    for (const Case& swipe : {
             Case{"left, slightly up", c, {c.x - 300, c.y - 100}, foundation::BotGender::Female},
             Case{"45 degrees right", c, {c.x + 200, c.y + 200}, foundation::BotGender::Female},
             Case{"vertical", c, {c.x, c.y + 300}, foundation::BotGender::Female},
             Case{"a tap", c, c, foundation::BotGender::Female},
             Case{"right", c, {c.x + 300, c.y}, foundation::BotGender::Male},
             Case{"left from outside the area", {c.x, 40}, {c.x - 300, 40}, foundation::BotGender::Male},
         }) {
        Swipe(swipe.from, swipe.to);
        EXPECT_EQ(Registration().gender.Value(), swipe.expected) << swipe.what;
    }

    GoTo("Login/SetPassword");
    EXPECT_FALSE(BotStep().IsSwipeWatchRunning()) << "only while the robot choice shows";
    // The same movement to the left would choose the female robot on the robot step, so Male
    // afterwards shows that it was ignored.
    Swipe(c, {c.x - 300, c.y});
    EXPECT_EQ(Registration().gender.Value(), foundation::BotGender::Male);
}

TEST_F(SelectBotPanelTest, ReturningToTheSignInPanelResetsTheChoiceToTheMaleRobot) {
    FillValidRegistration("reset@example.com");
    // The female robot is chosen first, otherwise the male default would hide a reset that did not
    // happen. The choice lives in two places, the observable gender and the record to be sent, and
    // both have to return.
    ASSERT_TRUE(Tap(BotStep().rightButton.Get()));
    GoTo("Login/Login");
    EXPECT_EQ(Registration().gender.Value(), foundation::BotGender::Male);
    EXPECT_EQ(Registration().registerBean.Gender, foundation::BotGender::Male);
}

TEST_F(SelectBotPanelTest, RegistrationWritesTheDocumentCreditsOnceAndShowsThePopupAtHome) {
    FillValidRegistration("Ploy.New@Example.com");
    // The year is typed in the Buddhist era: 2548 - 543 = 2005, which is the year expected of the
    // stored birthday below.
    Type(Form().birthDayRegisField.Get(), "15/6/2548");
    ASSERT_TRUE(Tap(BotStep().rightButton.Get()));
    ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
    ASSERT_TRUE(ReachesHome());
    const std::string uid = Uid();
    ASSERT_FALSE(uid.empty());

    auto stored = StoredUserDocument(uid);
    std::set<std::string> keys;
    // Collecting the keys into a set checks the exact shape of the document: an extra key fails as
    // surely as a missing one.
    for (const auto& [key, value] : stored) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"address", "birthday", "botGender", "citizenID", "email", "firstName",
                                           "lastName", "nickName", "phoneNumber", "point", "schoolName", "province",
                                           "dateCreate", "saveTutorial"}));
    EXPECT_EQ(stored.at("email"), Value("ploy.new@example.com"));
    EXPECT_EQ(stored.at("firstName"), Value("พลอย"));
    EXPECT_EQ(stored.at("nickName"), Value("Ploy"));
    EXPECT_EQ(stored.at("phoneNumber"), Value("0812345678"));
    EXPECT_EQ(stored.at("province"), Value("กรุงเทพมหานคร"));
    EXPECT_EQ(stored.at("botGender"), Value("Female"));
    EXPECT_EQ(stored.at("citizenID"), Value(""));
    EXPECT_EQ(stored.at("address"), Value(""));
    EXPECT_EQ(stored.at("saveTutorial"), Value(ValueArray{}));
    // The stored value is a point in time, so it is turned into local time before being compared
    // with the calendar date that was typed.
    EXPECT_EQ(foundation::DeviceClock::ToLocal(stored.at("birthday").AsTimestamp()),
              foundation::DateTimeExtension::MakeDateTime(2005, 6, 15));

    // The popup opens 1 s after the loading screen has closed, in the home scene.
    ASSERT_TRUE(PumpUntil([&] { return Popup() && Popup()->IsShow(); })) << "the points popup";
    // Looks for the amount alone, so the wording around it may change.
    EXPECT_NE(Popup()->descriptionText->GetText().find("50"), std::string::npos) << Popup()->descriptionText->GetText();
    // Read again from the store, because the earlier copy does not follow later changes. Balance
    // and history are checked together: 50 points from exactly one entry.
    EXPECT_EQ(StoredUserDocument(uid).at("point"), Value(50));
    EXPECT_EQ(HistoryCount(uid), 1) << "credited once";
}

TEST_F(SelectBotPanelTest, ARetryAfterAFailedDocumentWriteFinishesTheAccountMadeBefore) {
    FillValidRegistration("retry@example.com");
    // Makes requests on the users collection fail with gRPC status 14 while account creation still
    // works, which leaves an account without its document.
    embedded->Faults().Set("users", {std::chrono::milliseconds(0), 14, "unavailable"});
    ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    Settle();
    const std::string uid = Uid();
    ASSERT_FALSE(uid.empty()) << "the account was made";
    EXPECT_FALSE(embedded->Store().Get("users/" + uid).Exists());
    // The loading screen is counted, so each show needs its hide. A count above 0 here would leave
    // it open behind the error dialog.
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);

    // The fault has to be lifted before the retry is pressed, or the second write would fail like
    // the first. The log is opened after that, so it covers the retry and not the first attempt.
    embedded->Faults().ClearAll();
    LogLines log;
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
    ASSERT_TRUE(ReachesHome()) << "the retry must not ask for the same account again";
    EXPECT_FALSE(log.Contains("EmailAlreadyInUse"));
    // An unchanged uid proves that the retry went on with the account already made.
    EXPECT_EQ(Uid(), uid);
    EXPECT_TRUE(embedded->Store().Get("users/" + uid).Exists());
    ASSERT_TRUE(PumpUntil([&] { return Popup() && Popup()->IsShow(); }));
}

TEST_F(SelectBotPanelTest, AnAccountLeftWithoutADocumentIsFinishedWithItsPassword) {
    // An earlier run made the account and stopped before the document.
    auto made = App().Auth().CreateUserWithEmailAndPassword("lost@example.com", PASSWORD);
    // The uid is read once creation has finished and kept for the comparison at the end. Signing
    // out then puts the app back to having no user before the robot step begins.
    made.Wait();
    const std::string uid = made.Result().uid;
    App().Auth().SignOut();

    // However the step's own check judges the address, the robot step finishes the account.
    ReachRobotStep("lost@example.com", PASSWORD);
    ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
    ASSERT_TRUE(ReachesHome());
    // The same uid means the robot step signed in to the existing account with the typed password
    // and added the missing document.
    EXPECT_EQ(Uid(), uid);
    EXPECT_TRUE(embedded->Store().Get("users/" + uid).Exists());
}

// Whatever the auth service refuses at the end goes back to the step that can mend it, with a
// dialog that says what to change; no retry dialog repeats the refusal on the robot step.
TEST_F(SelectBotPanelTest, ARefusedAccountLeadsBackToTheEmailAndPasswordStep) {
    // An account of the address under another password, whose document holds another address:
    // the step's own check may miss it, the auth service does not.
    auto made = App().Auth().CreateUserWithEmailAndPassword("taken@example.com", "another1");
    made.Wait();
    // The password of this account differs from the one the first case sends, so the way that
    // finishes an abandoned account with its own password is closed here.
    App().Auth().SignOut();

    struct Case {
        const char* what;
        std::string email;
        std::string password;   // as the record holds them when the robot step asks
        const char* titleKey;
        // A pointer to the field's member in the view, resolved at the check below. It is null
        // where the values are well formed and no line is expected, as for an address that is
        // merely taken.
        platform::runtime::Handle<foundation::RegistField> SetEmailPasswordPanelView::*line;   // its line shows
    };
    // The emoji password is 12 bytes long but only three characters, and the refusal goes by
    // characters.
    const Case cases[] = {
        {"in use", "taken@example.com", PASSWORD, "register_error_used_email_header_text", nullptr},
        {"Thai letters", "\xE0\xB8\x9E\xE0\xB8\xA5@example.com", PASSWORD, "register_error_invalid_email_header_text",
         &SetEmailPasswordPanelView::emailRegisField},
        {"an emoji password", "emoji@example.com", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "register_error_weak_password_header_text", &SetEmailPasswordPanelView::passwordRegisField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachRobotStep(c.email, c.password);
        ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
        ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
        Settle();
        // The latest dialog is the one that reports this case.
        SeenDialog dialog = DialogProbe::Dialogs(runtime).back();
        EXPECT_EQ(dialog.title, L(c.titleKey));
        EXPECT_FALSE(dialog.isError) << "a message to act on, not a retry";
        EXPECT_EQ(CurrentNode(), "Login/SetPassword");
        EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
        EXPECT_FALSE(App().Auth().CurrentUser().has_value()) << "nobody is left signed in";
        // A malformed value must also be marked at its field and hold the next button back, so the
        // user cannot return to the robot step with it unchanged.
        if (c.line) {
            EXPECT_TRUE(ErrorLineShown((PasswordStep().*c.line).Get()));
            EXPECT_FALSE(PasswordStep().nextButton->IsTappable()) << "until the field is mended";
        }
        // Closing the message must not move the user on: the step stays where the value can be
        // corrected.
        ASSERT_TRUE(DialogProbe::Press(runtime, dialog.buttons.front()));
        Settle();
        EXPECT_EQ(CurrentNode(), "Login/SetPassword");
        // Going back through the sign-in panel starts the registration afresh, so the next case
        // does not inherit the fields and error lines of this one.
        GoTo("Login/Login");
    }
}

// The account is complete once the award is asked for: every failure of the award, whatever its
// code, offers the way on to the home scene beside the retry.
struct AwardFailure {
    // Looked for within the dialog's code. For a gRPC failure it is 3200 plus the status, so
    // status 9 gives 3209 and 13 gives 3213; the plain error gives 9999.
    const char* code;
    int grpcStatus;   // 0: the award stream fails with a plain error
};

// Adds a parameter to the existing fixture, so each failure runs as a test of its own with a new
// fixture and the same helpers.
class AwardErrorTest : public SelectBotPanelTest, public ::testing::WithParamInterface<AwardFailure> {};

TEST_P(AwardErrorTest, OffersTheWayHome) {
    const AwardFailure failure = GetParam();
    RegistrationAward& award = RegistrationAward::Current();
    // The award object is reached through Current() and outlives this block, so its original claim
    // is copied before one of the cases replaces it.
    const auto claim = award.claim;
    if (failure.grpcStatus) {
        embedded->Faults().Set("v1_submitPoint", {std::chrono::milliseconds(0), failure.grpcStatus, "refused"});
    } else {
        award.claim = [] { return platform::rx::Throw<int32_t>(std::runtime_error("Cancel")); };
    }
    FillValidRegistration("award@example.com");
    ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
    // The result is kept rather than asserted at once, so that claim is put back first and a
    // timeout cannot carry the throwing replacement into later tests.
    const bool failed = PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); });
    award.claim = claim;
    ASSERT_TRUE(failed);
    Settle();
    SeenDialog dialog = DialogProbe::Dialogs(runtime).back();
    EXPECT_NE(dialog.code.find(failure.code), std::string::npos) << dialog.code;
    // Compares the whole list, so the order counts as well: retry first, then the way on.
    EXPECT_EQ(dialog.buttons, (std::vector<std::string>{L("error_retry"), L("register_award_error_go_on_button_text")}));
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);

    // For the gRPC cases the fault is still set at this point, so reaching home cannot depend on
    // the award succeeding after all.
    ASSERT_TRUE(DialogProbe::Press(runtime, L("register_award_error_go_on_button_text")));
    ASSERT_TRUE(ReachesHome()) << "the award must not keep the user out";
    // The popup normally opens with a delay after loading, so the app runs on before its absence
    // is judged. No popup object and one that is not showing are both accepted.
    Settle(3);
    EXPECT_TRUE(!Popup() || !Popup()->IsShow());
    EXPECT_TRUE(embedded->Store().Get("users/" + Uid()).Exists());
}

// Refused (failed precondition), failed inside, a bad argument, and a plain error.
INSTANTIATE_TEST_SUITE_P(Codes, AwardErrorTest,
                         ::testing::Values(AwardFailure{"3209", 9}, AwardFailure{"3213", 13}, AwardFailure{"3203", 3},
                                           AwardFailure{"9999", 0}),
                         [](const ::testing::TestParamInfo<AwardFailure>& info) { return std::string("Code") + info.param.code; });

TEST_F(SelectBotPanelTest, AFailedAwardRetriesTheAwardAloneAndThenShowsThePopup) {
    FillValidRegistration("award@example.com");
    // Only the award call is made to fail, so the account and its document are complete when the
    // dialog appears. Status 14 gives code 3214.
    embedded->Faults().Set("v1_submitPoint", {std::chrono::milliseconds(0), 14, "unavailable"});
    ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    Settle();
    EXPECT_NE(DialogProbe::Dialogs(runtime).back().code.find("3214"), std::string::npos);

    embedded->Faults().ClearAll();
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
    ASSERT_TRUE(ReachesHome());
    ASSERT_TRUE(PumpUntil([&] { return Popup() && Popup()->IsShow(); }));
    // One entry shows that the failed attempt left no credit behind and that the retry added a
    // single one.
    EXPECT_EQ(HistoryCount(Uid()), 1);
}

} // namespace
} // namespace accounts::testing
