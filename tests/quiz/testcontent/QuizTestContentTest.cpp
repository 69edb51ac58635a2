// The seeded tests and the user's attempts, read and written against the embedded backend: tests
// and questions by order, the advice and the bands every score reaches, one attempt per test, and
// an attempt written whole and read back.

#include "tests/quiz/QuizFixture.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "quiz/testanswers/QuizTestPod.h"
#include "quiz/testcontent/QuizTestRepository.h"
#include "quiz/testresults/QuizTestResultBand.h"

#include <algorithm>

namespace quiz::testing {
namespace {

using foundation::DateTimeExtension;
using platform::backend::Value;
using platform::backend::ValueArray;

class QuizTestContentTest : public QuizFixture {
protected:
    // Signing in here sets the uid before a test body runs, and SavesPath is built from it.
    QuizTestContentTest() { uid = SignedInUser("tests@example.com"); }
    QuizTestRepository& Repository() { return foundation::RepositoryProvider::Instance().Get<QuizTestRepository>(); }
    std::string SavesPath() { return "users/" + uid + "/userQuizTest"; }
};

TEST_F(QuizTestContentTest, TheSeededTestsComeByOrderEachWithItsQuestionsAdviceAndBandsForEveryScore) {
    auto tests = Result(Repository().GetQuizTestCategory());
    ASSERT_EQ(tests.size(), 3u);
    EXPECT_EQ(tests[0].uid, "t1_money");
    EXPECT_EQ(tests[1].uid, "t2_asking_help");
    EXPECT_EQ(tests[2].uid, "t3_online_safety");
    for (const QuizTestCategoryBean& test : tests) {
        auto questions = Result(Repository().GetQuizTestQuestionList(test.uid));
        ASSERT_GE(questions.size(), 8u) << test.uid;
        // The highest total a user can reach: the best choice score of each question, added up. It
        // is the upper end of the scores tried against the bands below.
        int32_t most = 0;
        bool advice = false;
        for (size_t i = 0; i < questions.size(); ++i) {
            // The index counts from 0 and the order from 1. If the inactive question were
            // returned, either its active flag or the numbering after it would fail here.
            EXPECT_EQ(questions[i].order, static_cast<int32_t>(i) + 1) << test.uid << ": numbered 1 to N, the retired one left out";
            EXPECT_TRUE(questions[i].isActive);
            int32_t best = 0;
            for (const auto& choice : questions[i].choices) best = std::max(best, choice.score);
            most += best;
            // Once true it stays true, so one question is enough for the test. That question needs
            // both the advice and a description text.
            advice = advice || (questions[i].HasAdvice() && !questions[i].adviceDescription.empty());
        }
        EXPECT_TRUE(advice) << test.uid << " has a question with advice";
        for (int32_t score = 0; score <= most; ++score) {
            // Find falls back to the lowest band when a score is under every bound, so a result
            // that isn't null proves little. Checking that the band's point is at or below the
            // score rules that fallback out, which means a band has to start at 0 or lower.
            const QuizTestResultBean* band = QuizTestResultBand::Find(test.results, score);
            ASSERT_NE(band, nullptr);
            EXPECT_LE(band->point, score) << test.uid << ": every score reaches a band of its own";
        }
    }
}

TEST_F(QuizTestContentTest, EqualOrdersKeepTheStoresOrderAndABrokenQuestionFailsTheWholeRead) {
    const std::string base = "quizTestCategory/t9/quizTestQuestions/";
    // Builds a question with the full set of fields, so a later failure comes only from the field
    // taken out on purpose. The choice's score is stored as the text "3" to go through the number
    // conversion.
    auto question = [](const char* text, int order) {
        return platform::backend::ValueMap{
            {"id", Value(1)}, {"isActive", Value(true)}, {"questionText", Value(text)},
            {"choices", Value(ValueArray{Value(platform::backend::ValueMap{{"choiceText", Value("ก")}, {"score", Value("3")}, {"sizeImage", Value(1)}})})},
            {"order", Value(order)}, {"indexChoiceShowAdvice", Value(0)}, {"adviceDescription", Value("")},
            {"adviceHeader", Value("")}, {"adviceTitle", Value("")}};
    };
    // a and b share order 2 and c has order 1, so the read must give c, a, b. A sort that didn't
    // keep equal elements in place could swap a and b.
    embedded->Store().Set(base + "a", question("first", 2));
    embedded->Store().Set(base + "b", question("second", 2));
    embedded->Store().Set(base + "c", question("zero", 1));
    auto questions = Result(Repository().GetQuizTestQuestionList("t9"));
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].questionText, "zero");
    EXPECT_EQ(questions[1].questionText, "first");
    EXPECT_EQ(questions[2].questionText, "second");
    EXPECT_EQ(questions[0].choices[0].score, 3) << "a numeric text reads as its number";

    auto broken = question("broken", 3);
    // Only this one key is missing, and a, b and c are still valid. The read still ends in an
    // error for the whole list and doesn't return the three good questions.
    broken.erase("adviceTitle");
    embedded->Store().Set(base + "d", broken);
    auto error = Await(Repository().GetQuizTestQuestionList("t9")).error;
    EXPECT_EQ(CodeAtSink(error), 9999);
}

// Makes an attempt dated at 9:00 on the given day of March 2024, with no points and no choices.
// The constructor takes no id, so the UID is set afterwards.
UserQuizTestBean Attempt(const std::string& id, const std::string& test, bool isDone, int day) {
    UserQuizTestBean save(DateTimeExtension::MakeDateTime(2024, 3, day, 9, 0), 0, test, isDone, {});
    save.UID = id;
    return save;
}

TEST(QuizTestSaveListTest, EachTestKeepsItsNewestUnfinishedAttemptElseItsNewestFinished) {
    struct Case {
        const char* what;
        std::vector<UserQuizTestBean> stored;
        std::vector<std::string> kept;
    };
    // An unfinished attempt beats a finished one whatever their dates, and the date decides only
    // between attempts in the same state. In the second case a1 from day 1 is kept over the
    // finished a2 from day 5. With equal dates the one stored first stays.
    const Case cases[] = {
        {"two unfinished: the newer", {Attempt("a1", "A", false, 1), Attempt("a2", "A", false, 5)}, {"a2"}},
        {"a newer finished loses to an unfinished", {Attempt("a1", "A", false, 1), Attempt("a2", "A", true, 5)}, {"a1"}},
        {"A unfinished and old before B finished and new", {Attempt("b", "B", true, 9), Attempt("a", "A", false, 1)}, {"a", "b"}},
        {"equal dates keep the store's order", {Attempt("first", "A", true, 3), Attempt("second", "A", true, 3)}, {"first"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        // The ids are compared in order, so the cases also fix the order of the result: in the
        // third one a comes before b, although b is stored first and is newer.
        for (const auto& save : QuizTestRepository::OneSavePerTest(c.stored)) ids.push_back(save->UID);
        EXPECT_EQ(ids, c.kept) << c.what;
    }
}

TEST_F(QuizTestContentTest, AnAttemptIsWrittenWholeToItsOwnDocumentAndReadBack) {
    auto save = std::make_shared<UserQuizTestBean>(foundation::DeviceClock::Now(), 0, "t1_money", false, std::vector<int32_t>{});
    auto& pod = foundation::PodProvider::Instance().Get<QuizTestPod>();
    // This compares the pointers: the call hands back the same object, into which the new
    // document's id has been written as UID.
    EXPECT_EQ(Result(pod.SaveUserQuizTestSave(save)), save);
    ASSERT_FALSE(save->UID.empty());
    const std::string first = save->UID;

    save->choiceIDs = {2, -1, 0};
    save->point = 4;
    // The UID is already set, so this write goes to the same document. If it were lost between the
    // writes, the store would hold two attempts.
    Result(pod.SaveUserQuizTestSave(save));
    EXPECT_EQ(save->UID, first);
    auto stored = embedded->Store().List(SavesPath());
    ASSERT_EQ(stored.size(), 1u) << "written over its own document";
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored[0].Fields()) keys.push_back(key);
    // Sorted so that the check doesn't depend on the order of the fields. The UID isn't among
    // them, since it is the document's id, and the member point is stored under the key "points".
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"choiceIDs", "createDate", "isDone", "points", "quizTestCategory"}));
    EXPECT_EQ(stored[0].Get("points"), Value(4));

    auto list = Result(pod.GetUserQuizTestSaveList());
    ASSERT_EQ(list.size(), 1u);
    // Both sides are dereferenced, so this compares the contents of the attempt and not the
    // pointers.
    EXPECT_EQ(*list[0], *save);

    // An older attempt without choices reads with none; it loses to the newer unfinished one.
    auto old = Attempt("", "t2_asking_help", true, 1).ToMap();
    // The id given to Attempt is empty because the document path supplies it: the attempt comes
    // back with the UID "old". It is kept beside the first one since it belongs to another test.
    old.erase("choiceIDs");
    embedded->Store().Set(SavesPath() + "/old", old);
    list = Result(pod.GetUserQuizTestSaveList());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->UID, "old");
    EXPECT_TRUE(list[1]->choiceIDs.empty());
}

TEST_F(QuizTestContentTest, AFailedWriteLeavesTheNewAttemptWithoutItsDocument) {
    // Signing out after the fixture signed in makes the write fail. The UID must then stay empty,
    // because a filled one would point to a document that was never written.
    App().Auth().SignOut();
    auto save = std::make_shared<UserQuizTestBean>(foundation::DeviceClock::Now(), 0, "t1_money", false, std::vector<int32_t>{});
    auto error = Await(Repository().SaveUserQuizTestSave(save)).error;
    EXPECT_EQ(CodeAtSink(error), 2000);
    EXPECT_TRUE(save->UID.empty());
}

} // namespace
} // namespace quiz::testing
