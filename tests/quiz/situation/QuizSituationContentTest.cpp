// The chat-quiz content and saves against the embedded backend: the seeded categories, situations
// and questions by order, a broken document failing its read, the saves written whole and reduced
// to one per category, and the pod's places in a category.

#include "tests/quiz/QuizFixture.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "quiz/situation/QuizSituationRepository.h"
#include "quiz/situation/QuizSituationsPod.h"

namespace quiz::testing {
namespace {

using foundation::DateTimeExtension;
using platform::backend::Value;

// Checks the chat quiz's content and saves at three levels: the pure reduction of saves to one per
// category, the repository reading and writing the embedded store, and the pod finding its place
// among a category's situations. The repository tests change documents directly in the store or
// sign the user out, then look at the outcome of the next call. Saves are keyed by their UID: an
// empty one gets a new document, a filled one is written over its own. The helper here builds
// saves that differ only in id, category, finished flag and day in March 2024.
UserQuizChatBean Save(const std::string& uid, const std::string& category, bool isDone, int day) {
    UserQuizChatBean save(DateTimeExtension::MakeDateTime(2024, 3, day, 9, 0), 0, "", category, isDone);
    save.UID = uid;
    return save;
}

// Keeps the order of the list, so comparing ids checks the sorting as well as which saves were
// kept.
std::vector<std::string> Ids(const UserQuizChatSaveList& list) {
    std::vector<std::string> ids;
    for (const auto& save : list) ids.push_back(save->UID);
    return ids;
}

// Being unfinished outranks being newer within a category, and the same ranking orders the
// categories. In the third case the open saves of the 4th and 1st come before the finished ones of
// the 9th and 2nd. On equal dates the save stored first wins, so the choice must not depend on an
// unstable sort.
TEST(QuizChatSaveListTest, EachCategoryKeepsItsNewestUnfinishedSaveElseItsNewestFinished) {
    struct Case {
        const char* what;
        std::vector<UserQuizChatBean> stored;
        std::vector<std::string> kept;
    };
    // March 4th 2024 is a Monday.
    const Case cases[] = {
        {"an unfinished Monday beats a finished Tuesday", {Save("tue", "A", true, 5), Save("mon", "A", false, 4)}, {"mon"}},
        {"two finished: the newer", {Save("a1", "A", true, 1), Save("a2", "A", true, 5)}, {"a2"}},
        {"unfinished categories first, each part newest first",
         {Save("done-new", "A", true, 9), Save("open-old", "B", false, 1), Save("open-new", "C", false, 4),
          Save("done-old", "D", true, 2)},
         {"open-new", "open-old", "done-new", "done-old"}},
        {"equal dates keep the store's order", {Save("first", "A", false, 3), Save("second", "A", false, 3)}, {"first"}},
        {"no saves, no categories", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(QuizSituationRepository::OneSavePerCategory(c.stored)), c.kept) << c.what;
}

class QuizSituationContentTest : public QuizFixture {
protected:
    // Signs in before each test body, as the user's id is part of the path the saves are stored
    // under.
    QuizSituationContentTest() { uid = SignedInUser("chat@example.com"); }

    QuizSituationRepository& Repository() {
        return foundation::RepositoryProvider::Instance().Get<QuizSituationRepository>();
    }
    QuizSituationsPod& Pod() { return foundation::PodProvider::Instance().Get<QuizSituationsPod>(); }
    // Lists every stored save document, without the reduction to one per category that the pod's
    // list goes through.
    std::vector<platform::backend::DocumentSnapshot> StoredChatSaves() {
        return embedded->Store().List("users/" + uid + "/userQuizChats");
    }
};

TEST_F(QuizSituationContentTest, TheActiveContentIsReadByOrderAndInactiveQuestionsCloseUp) {
    auto categories = Result(Repository().GetSituationCategory());
    ASSERT_EQ(categories.size(), 2u) << "the retired category is not read";
    EXPECT_EQ(categories[0].Uid, "s1_friends");
    EXPECT_EQ(categories[1].Uid, "s2_pressure_home");
    EXPECT_EQ(categories[1].results.size(), 3u);
    EXPECT_EQ(categories[1].results[0].point, 0) << "bands keep their stored order";

    auto situations = Result(Repository().GetSituationList("s2_pressure_home"));
    ASSERT_EQ(situations.size(), 2u);
    EXPECT_EQ(situations[0].Uid, "exam");
    EXPECT_EQ(situations[0].order, 1);
    EXPECT_EQ(situations[0].eventImage, "https://assets.kind-companion.invalid/situations/exam.png");

    auto questions = Result(Repository().GetQuestionList("s2_pressure_home", "exam"));
    ASSERT_EQ(questions.size(), 3u) << "the inactive second question is left out";
    EXPECT_EQ(questions[0].order, 1);
    // The list closes up but the stored order does not: the second question read still has order
    // 3. A position in the list is therefore not the order minus one.
    EXPECT_EQ(questions[1].order, 3);
    ASSERT_EQ(questions[1].choices.size(), 3u);
    EXPECT_FALSE(questions[1].choices[0].answerText.empty());

    // Stored out of order, read back by order.
    embedded->Store().Merge("quizSituationCategory/s1_friends", {{"order", Value(9)}});
    // Only the order field was changed. With 9, s1_friends sorts behind s2_pressure_home, which
    // shows that the order field decides and not the document's name.
    categories = Result(Repository().GetSituationCategory());
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].Uid, "s2_pressure_home");
}

TEST_F(QuizSituationContentTest, ADocumentMissingAListedKeyFailsTheWholeRead) {
    auto category = embedded->Store().Get("quizSituationCategory/s1_friends");
    auto fields = category.Fields();
    fields.erase("bgColor");
    // Sets the document back with one key gone. The other category is still intact, yet the read
    // gives an error instead of a list of one.
    embedded->Store().Set("quizSituationCategory/s1_friends", fields);
    auto outcome = Await(Repository().GetSituationCategory());
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(CodeAtSink(outcome.error), 9999);

    // The same rule one level down: the gap is in an entry of the choices array, and it fails the
    // read of the whole question list.
    embedded->Store().Set("quizSituationCategory/s2_pressure_home/situationList/exam/questions/q1",
                          {{"id", Value(1)}, {"isActive", Value(true)}, {"order", Value(1)}, {"questionText", Value("?")},
                           {"choices", Value(platform::backend::ValueArray{Value(platform::backend::ValueMap{
                                           {"choiceText", Value("a")}, {"score", Value(1)}})})}});
    EXPECT_TRUE(Await(Repository().GetQuestionList("s2_pressure_home", "exam")).error) << "a choice without its reply";
}

TEST_F(QuizSituationContentTest, ANewSaveGetsItsDocumentAWrittenOneReplacesItAndTheListKeepsOnePerCategory) {
    auto save = std::make_shared<UserQuizChatBean>(foundation::DeviceClock::Now(), 0, "", "s1_friends", false);
    // Compares shared pointers, so it is the same object that comes back. The caller's own record
    // therefore carries the new UID checked next.
    ASSERT_EQ(Result(Repository().SaveUserQuizChatSave(save)), save) << "the stream gives the record it wrote";
    ASSERT_FALSE(save->UID.empty());
    // A copy, because the second write works on the same record and could otherwise change both
    // sides of the comparison.
    const std::string first = save->UID;

    save->currentPoint = 7;
    save->currentSituation = "groupchat";
    Result(Repository().SaveUserQuizChatSave(save));
    EXPECT_EQ(save->UID, first);
    auto stored = StoredChatSaves();
    ASSERT_EQ(stored.size(), 1u) << "written over its own document";
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored[0].Fields()) keys.push_back(key);
    // The UID is not among the stored fields; it lives only as the document's name and is put back
    // on reading.
    EXPECT_EQ(keys, (std::vector<std::string>{"createDate", "currentPoint", "currentSituation", "isDone", "situationCategory"}));

    // A finished older save of the same category and one of another category.
    auto older = std::make_shared<UserQuizChatBean>(DateTimeExtension::MakeDateTime(2024, 1, 2, 8, 0), 15, "quarrel",
                                                    "s1_friends", true);
    auto other = std::make_shared<UserQuizChatBean>(DateTimeExtension::MakeDateTime(2024, 1, 3, 8, 0), 4, "exam",
                                                    "s2_pressure_home", true);
    // Written with empty UIDs, so each gets its own document and the store now holds three saves
    // in two categories.
    Result(Repository().SaveUserQuizChatSave(older));
    Result(Repository().SaveUserQuizChatSave(other));

    UserQuizChatSaveList list = Result(Pod().GetUserQuizChatSaveList());
    ASSERT_EQ(list.size(), 2u);
    // For s1_friends the unfinished save wins over the finished one from January 2nd. It comes
    // first in the list because the save of the other category is finished. Comparing the values
    // and not the pointers shows that all fields survived the round trip.
    EXPECT_EQ(*list[0], *save) << "read back whole, the date in local time";
    EXPECT_EQ(list[1]->UID, other->UID);
}

TEST_F(QuizSituationContentTest, AFailedWriteOfANewSaveLeavesItWithoutADocument) {
    auto save = std::make_shared<UserQuizChatBean>(foundation::DeviceClock::Now(), 0, "", "s1_friends", false);
    App().Auth().SignOut();
    auto outcome = Await(Repository().SaveUserQuizChatSave(save));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(CodeAtSink(outcome.error), 2000);
    // The UID must stay empty after a failure. With one set, the next attempt would count as a
    // rewrite of a document that was never created.
    EXPECT_TRUE(save->UID.empty());
}

TEST_F(QuizSituationContentTest, AResumeFindsItsSituationByOrderAndAMissingOneChangesNothing) {
    struct Case {
        int orders[3];
        int index;
    };
    // The index is the order minus one and not the place in the list. Both runs look for the
    // middle situation: order 2 gives index 1, order 20 gives index 19.
    for (const Case& c : {Case{{1, 2, 3}, 1}, Case{{10, 20, 30}, 19}}) {
        // The pod is shared by both runs, so the first run's situations must go before the
        // second's are added.
        Pod().SituationsDataList.clear();
        for (int i = 0; i < 3; ++i) {
            QuizSituationListBean situation;
            situation.Uid = "s" + std::to_string(i);
            situation.order = c.orders[i];
            Pod().SituationsDataList.push_back(situation);
        }
        ASSERT_TRUE(Pod().SetCurrentSituationDataWithUid("s1"));
        EXPECT_EQ(Pod().CurrentSituationIndex, c.index);
        EXPECT_EQ(Pod().CurrentSituationsData.Uid, "s1");
        // An unknown id returns false and leaves the current situation at s1, so a caller must
        // check the result and not the current data.
        EXPECT_FALSE(Pod().SetCurrentSituationDataWithUid("gone"));
        EXPECT_EQ(Pod().CurrentSituationsData.Uid, "s1");
        // Neither list has a situation for 3: their positions end at 2, and no situation has order
        // 4.
        EXPECT_FALSE(Pod().SetCurrentuizSituationsData(3));
    }
}

} // namespace
} // namespace quiz::testing
