#include "tests/accounts/AccountsFixture.h"

#include "diary/entries/DiaryRepository.h"

#include <fstream>

namespace {

using accounts::testing::AccountsFixture;
using accounts::testing::Outcome;

// The accounts world with a local database that failed to open: the data folder is a file.
class DiaryWithoutDatabaseTest : public AccountsFixture {
protected:
    DiaryWithoutDatabaseTest() {
        // The fixture's manager opened its file already; it goes, and a new one cannot open one.
        runtime.Scenes().FindObjectsOfType<foundation::DataBaseManager>().front()->GetSceneObject().Parent()->Destroy();
        runtime.Step();
        const std::filesystem::path notAFolder = folder / "not-a-folder";
        std::ofstream(notAFolder) << "a file";
        runtime.App().SetDataFolder(notAFolder.string());
        runtime.CreateObject("Managers").CreateChild("DataBase").AddComponent<foundation::DataBaseManager>();
    }
};

TEST_F(DiaryWithoutDatabaseTest, TheUserPodIsMadeAndTheDiaryStreamsFailInstead) {
    ASSERT_THROW(foundation::DataBaseManager::Instance().DB(), std::logic_error) << "the open must have failed";
    const std::string uid = SignedInUser();
    ASSERT_FALSE(uid.empty());

    Outcome<platform::rx::Unit> thisMonth = Await(Pod().GetDiaryListThisMonth());
    ASSERT_TRUE(thisMonth.error);
    EXPECT_NE(Message(thisMonth.error).find("the local database is not open"), std::string::npos)
        << Message(thisMonth.error);

    auto& diaries = foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>();
    Outcome<std::vector<diary::Diary>> day = Await(diaries.GetDiaryDataListByDay(foundation::DeviceClock::Now()));
    EXPECT_TRUE(day.error);
    EXPECT_FALSE(day.value);
    Outcome<bool> firstOfDay = Await(Pod().IsLoginFirstOfDay());
    EXPECT_TRUE(firstOfDay.error) << "the login table fails the same way";
}

} // namespace
