// The questionnaire content as the embedded backend serves it from the app's seed: the reading
// rules for required and optional fields, the order of forms and questions, and what a document
// that breaks the rules does to its read.

#include "tests/quiz/QuizFixture.h"

#include <algorithm>

namespace quiz::testing {
namespace {

using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;

// Reads categories, forms, questions and saves through the form repository and compares them with
// the seeded documents. Tests that need a special document write it straight to the embedded store
// and then read it the normal way, so the repository's own parsing and sorting are what gets
// checked. The constructor signs a user in, because the saves lie under that user's id. Result is
// used where a read must succeed, and Await where the error itself is examined.
class QuizFormContentTest : public QuizFixture {
protected:
    QuizFormContentTest() { uid = SignedInUser("content@example.com"); }

    // The pointer points into the caller's list, so that list has to outlive it; a missing id
    // gives null.
    static const QuizFormCategoryBean* Find(const std::vector<QuizFormCategoryBean>& list, const std::string& id) {
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& bean) { return bean.uid == id; });
        return found == list.end() ? nullptr : &*found;
    }
    // A form document complete enough to be read without an error. The order doubles as its id
    // field, while the uid the tests compare comes from the document's own id.
    static ValueMap Form(int order) {
        return {{"id", Value(order)}, {"header", Value("h")}, {"title", Value("t")}, {"description", Value("d")},
                {"order", Value(order)}, {"isActive", Value(true)}, {"questionGroupInGroup", Value(ValueArray{Value(1)})},
                {"results", Value(ValueArray{})}};
    }
};

TEST_F(QuizFormContentTest, OnlyActiveCategoriesAreReadWithEveryFieldAndTheOptionalOnesDefaulted) {
    auto categories = Result(FormRepository().GetQuizFormCategory());
    // The retired category is in neither the count nor the list, as the next check shows.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(Find(categories, "f9_retired"), nullptr);

    const QuizFormCategoryBean* selfCare = Find(categories, SELF_CARE);
    ASSERT_NE(selfCare, nullptr);
    EXPECT_EQ(selfCare->title, "นอนหลับและดูแลตัวเอง");
    EXPECT_EQ(selfCare->listCount, 2);
    EXPECT_TRUE(selfCare->isShowResultPanel);
    ASSERT_EQ(selfCare->results.size(), 2u);
    EXPECT_EQ(selfCare->results[1], QuizFormCategoryResultBean(6, 12, "การดูแลตัวเอง"));
    // A path with its collection, not a bare id; it can be passed back to the repository as it
    // stands, as done further down.
    EXPECT_EQ(selfCare->nextQuizCategory, std::optional<std::string>("quizFormCategory/f2_stress_friends"));
    EXPECT_EQ(selfCare->passScore, 8);
    EXPECT_TRUE(selfCare->nextButtonText.has_value());

    // Without "results", "nextQuizCategory", "passScore" and "nextButtonText".
    const QuizFormCategoryBean* screen = Find(categories, SCREEN_TIME);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->results.empty());
    EXPECT_FALSE(screen->nextQuizCategory.has_value());
    // A missing pass score reads as 0, while the missing reference and button text stay without a
    // value.
    EXPECT_EQ(screen->passScore, 0);
    EXPECT_FALSE(screen->nextButtonText.has_value());

    // The next category by its reference's path.
    QuizFormCategoryBean next = Result(FormRepository().GetQuizFormCategory(*selfCare->nextQuizCategory));
    EXPECT_EQ(next.uid, STRESS);
    EXPECT_EQ(next.results.size(), 4u);
}

TEST_F(QuizFormContentTest, ADocumentBreakingTheRulesFailsTheWholeReadWithAPlainError) {
    struct Case {
        const char* why;
        ValueMap change;
    };
    // Each row breaks one rule. A map of changes can only set keys, so the empty one stands for
    // taking listCount away.
    const Case cases[] = {
        {"no listCount", {}},
        {"a null title", {{"title", Value()}}},
        {"a text where a boolean belongs", {{"isShowResultPanel", Value("true")}}},
        {"a range without maxPoint", {{"results", Value(ValueArray{Value(ValueMap{{"topicText", Value("a")}, {"minPoint", Value(1)}})})}}},
    };
    // Taken from an active category that reads well, so the copy isn't filtered out as inactive
    // before its fields are read.
    auto good = embedded->Store().Get("quizFormCategory/f3_screen_time").Fields();
    for (const Case& c : cases) {
        // Starts from the good fields again each time and overwrites the same document, so that
        // one fault is present at a time.
        ValueMap broken = good;
        if (c.change.empty()) broken.erase("listCount");
        for (const auto& [key, value] : c.change) broken[key] = value;
        embedded->Store().Set("quizFormCategory/broken", broken);
        // Reads the whole list: the good categories are still stored beside the broken one, yet no
        // value may come back, not even a shortened list.
        auto outcome = Await(FormRepository().GetQuizFormCategory());
        ASSERT_TRUE(outcome.error) << c.why;
        EXPECT_FALSE(outcome.value.has_value()) << c.why;
        EXPECT_EQ(CodeAtSink(outcome.error), 9999) << c.why << ": " << Message(outcome.error);
    }
}

TEST_F(QuizFormContentTest, FormsAndQuestionsComeActiveOnlyByOrderKeepingTheStoreOrderOfEqualOnes) {
    auto forms = Result(FormRepository().GetQuizFormList(SELF_CARE));
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].uid, "sleep");
    EXPECT_EQ(forms[1].uid, "daily_care");
    // One group that takes in all five active questions.
    EXPECT_EQ(forms[0].questionGroupInGroup, std::vector<int32_t>{5});
    EXPECT_EQ(forms[0].results.front().point, 12);

    auto questions = Result(FormRepository().GetQuizFormQuestionList(SELF_CARE, "sleep"));
    ASSERT_EQ(questions.size(), 5u) << "the inactive sixth question is left out";
    // Orders 1 to 5 without a gap, so position and order agree once the sixth question is left
    // out.
    for (size_t i = 0; i < questions.size(); ++i) EXPECT_EQ(questions[i].order, static_cast<int32_t>(i + 1));
    EXPECT_EQ(questions[0].choices.size(), 4u);
    EXPECT_EQ(questions[0].choices[3].score, 3);
    EXPECT_EQ(questions[0].type, QuizFormQuestionCellType::Question);

    // Equal orders: as the store returns them.
    const std::string list = "quizFormCategory/f3_screen_time/quizFormList/";
    // Written z before a, so the order of writing and the order of the ids differ.
    embedded->Store().Set(list + "z_same", Form(1));
    embedded->Store().Set(list + "a_same", Form(1));
    std::vector<std::string> stored;
    // The expected order is taken from the store's own listing instead of being assumed. Seeded
    // forms with order 1, if there are any, enter both lists and don't disturb the comparison.
    for (const auto& document : embedded->Store().List("quizFormCategory/f3_screen_time/quizFormList")) {
        if (document.Get("order") == Value(1)) stored.push_back(document.Id());
    }
    std::vector<std::string> read;
    // The same filter on the repository's side. A sort that reshuffles equal orders would show up
    // as a different sequence.
    for (const auto& form : Result(FormRepository().GetQuizFormList(SCREEN_TIME))) {
        if (form.order == 1) read.push_back(form.uid);
    }
    EXPECT_EQ(read, stored);
}

TEST_F(QuizFormContentTest, SaveEntriesReadTheirOptionalFieldsAsEmptyAndFinished) {
    // This entry has neither choiceIDs nor isDone.
    ValueMap bare{{"quizFormList", Value("sleep")}, {"points", Value(ValueArray{Value(7)})}};
    embedded->Store().Set("users/" + uid + "/userQuizForm/old",
                          {{"createDate", Value(platform::backend::Timestamp::FromMicros(1'700'000'000'000'000))},
                           {"quizFormCategory", Value(SELF_CARE)},
                           {"isDone", Value(false)},
                           {"points", Value(ValueArray{Value(bare)})}});
    UserQuizFormSaveList saves = Result(FormRepository().GetUserQuizFormSaveList());
    ASSERT_EQ(saves.size(), 1u);
    // The UID comes from the document's id; it is not among the stored fields.
    EXPECT_EQ(saves[0]->UID, "old");
    ASSERT_EQ(saves[0]->points.size(), 1u);
    EXPECT_TRUE(saves[0]->points[0].choiceIDs.empty());
    // A missing flag on an entry reads as finished, even though the save around it is stored with
    // isDone false. The two flags are read independently.
    EXPECT_TRUE(saves[0]->points[0].isDone);
    EXPECT_EQ(saves[0]->points[0].points, std::vector<int32_t>{7});
}

} // namespace
} // namespace quiz::testing
