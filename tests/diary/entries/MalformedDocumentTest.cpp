#include "tests/diary/DiaryFixture.h"

#include "platform/backend/CollectionReference.h"

namespace {
class MalformedDocumentTest : public DiaryFixture {};
} // namespace

// One document without its mood neither fails the month nor hides the others; it is logged once
// however often it is read.
TEST_F(MalformedDocumentTest, IsLeftOutAndLoggedOnce) {
    SetNow(At(2024, 3, 12, 10));
    AddToBackend(At(2024, 3, 11, 9));
    auto broken = App().Documents().Collection(diary::DiaryService::CollectionPath(userId)).AddAsync(
        {{"uid", platform::backend::Value(userId)},
         {"createTime", diary::Diary("", userId, At(2024, 3, 11, 20), "", "", "").ToMap(userId).at("createTime")},
         {"note", platform::backend::Value("no mood")}});
    broken.Wait();
    AddToBackend(At(2024, 3, 12, 8));
    LogCapture log;
    for (int read = 0; read < 2; ++read) {
        auto month = Await(repository->UpdateDiaryDataList());
        ASSERT_FALSE(month.error);
        EXPECT_EQ(month.value->size(), 2u);
    }
    EXPECT_EQ(log.Count(broken.Result().Id()), 1u);
}
