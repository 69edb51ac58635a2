// The user's category saves: one per category by the list rule, written whole to a new document
// or over their own, read back against the embedded backend.

#include "tests/quiz/QuizFixture.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"

namespace quiz::testing {
namespace {

using foundation::DateTimeExtension;
using platform::backend::Value;

// Checks which saves survive the one-per-category rule and how a save travels to its document and
// back. The list tests run on plain records built here, with the day of the month as the only
// difference in date. The storage tests need a signed-in user and write through the repository,
// which puts the document's id into the record's UID. That UID decides whether the next write
// creates a document or replaces one.
UserQuizFormBean Save(const std::string& uid, const std::string& category, bool isDone, int day) {
    UserQuizFormBean save(DateTimeExtension::MakeDateTime(2024, 3, day, 9, 0), {}, category, isDone);
    save.UID = uid;
    return save;
}

// Keeps the list's order, so a comparison checks the sorting as well as the choice of saves.
std::vector<std::string> Ids(const UserQuizFormSaveList& list) {
    std::vector<std::string> ids;
    for (const auto& save : list) ids.push_back(save->UID);
    return ids;
}

TEST(QuizFormSaveListTest, EachCategoryKeepsItsNewestUnfinishedSaveElseItsNewestFinished) {
    struct Case {
        const char* what;
        std::vector<UserQuizFormBean> stored;
        std::vector<std::string> kept;
    };
    // An unfinished save beats a finished one whatever the dates: in the second row day 1 wins
    // over day 5. In the fourth row the unfinished C (day 4) and B (day 1) come before the
    // finished A (day 9) and D (day 2).
    const Case cases[] = {
        {"two unfinished: the newer", {Save("a1", "A", false, 1), Save("a2", "A", false, 5)}, {"a2"}},
        {"a newer finished loses to an unfinished", {Save("a1", "A", false, 1), Save("a2", "A", true, 5)}, {"a1"}},
        {"only finished: the newest", {Save("a1", "A", true, 1), Save("a2", "A", true, 5)}, {"a2"}},
        {"unfinished categories first, each part newest first",
         {Save("done-new", "A", true, 9), Save("open-old", "B", false, 1), Save("open-new", "C", false, 4),
          Save("done-old", "D", true, 2)},
         {"open-new", "open-old", "done-new", "done-old"}},
        {"equal dates keep the store's order", {Save("first", "A", false, 3), Save("second", "A", false, 3)}, {"first"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(QuizFormRepository::OneSavePerCategory(c.stored)), c.kept) << c.what;
}

class QuizFormSaveTest : public QuizFixture {
protected:
    QuizFormSaveTest() { uid = SignedInUser("saves@example.com"); }
};

TEST_F(QuizFormSaveTest, ANewSaveGetsItsDocumentAndAWrittenSaveReplacesItWhole) {
    // No UID yet, so this first write has to create the document.
    auto save = std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::vector<PointData>{}, SELF_CARE, false);
    auto written = Result(FormRepository().SaveUserQuizFormSave(save));
    // Compares pointers: it must be the very record passed in, since its UID is filled in place.
    ASSERT_EQ(written, save) << "the stream gives the record it wrote";
    ASSERT_FALSE(save->UID.empty());
    ASSERT_EQ(StoredSaves().size(), 1u);
    EXPECT_EQ(StoredSaves()[0].Id(), save->UID);

    // The -1 marks an unanswered question and has to reach the store as a plain number, which is
    // checked below.
    save->points.push_back(PointData({4}, "sleep", {1, -1, 0}, false));
    const std::string first = save->UID;
    // The record now has a UID, so this write goes to the same document and the count stays at
    // one.
    Result(FormRepository().SaveUserQuizFormSave(save));
    EXPECT_EQ(save->UID, first);
    auto stored = StoredSaves();
    ASSERT_EQ(stored.size(), 1u) << "written over its own document";

    // Exactly the four keys, each entry exactly its four: no UID, no order.
    const auto& fields = stored[0].Fields();
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"createDate", "isDone", "points", "quizFormCategory"}));
    const auto& entry = fields.at("points").AsArray().at(0).AsMap();
    std::vector<std::string> entryKeys;
    for (const auto& [key, value] : entry) entryKeys.push_back(key);
    EXPECT_EQ(entryKeys, (std::vector<std::string>{"choiceIDs", "isDone", "points", "quizFormList"}));
    EXPECT_EQ(entry.at("choiceIDs"), Value(platform::backend::ValueArray{Value(1), Value(-1), Value(0)}));

    // Read back as the screens get it.
    UserQuizFormSaveList list = Result(FormPod().GetUserQuizFormSaveList());
    ASSERT_EQ(list.size(), 1u);
    // Compared by content, UID included in what the read has to restore for later writes.
    EXPECT_EQ(*list[0], *save);
    // The lists hold pointers, so equality here means the pod shares the records it returned.
    // Later changes to them are seen in both places.
    EXPECT_EQ(FormPod().CurrentUserQuizFormSave.Value(), list) << "the pod keeps what it read";
}

TEST_F(QuizFormSaveTest, AFailedWriteOfANewSaveLeavesItWithoutADocumentSoARetryWritesANewOne) {
    auto save = std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::vector<PointData>{}, SELF_CARE, false);
    // Without a user the write is refused, which gives the failure this test needs.
    App().Auth().SignOut();
    auto outcome = Await(FormRepository().SaveUserQuizFormSave(save));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(CodeAtSink(outcome.error), 2000);
    // An id set before the write succeeded would make a retry aim at a document that doesn't
    // exist.
    EXPECT_TRUE(save->UID.empty());
}

} // namespace
} // namespace quiz::testing
