// The balance every screen shows is the one the home scene keeps live, not a copy set once.

#include "tests/accounts/AccountsFixture.h"

#include "home/scene/HomeSceneBuilder.h"

#include <gtest/gtest.h>

namespace {

class HomeBalanceTest : public accounts::testing::AccountsFixture {};

} // namespace

TEST_F(HomeBalanceTest, TheHomeSceneFollowsEveryCreditOfTheBackend) {
    SignedInUser("balance@example.com");
    Result(Pod().GetUserData(true));
    home::HomeSceneBuilder::Register(runtime);
    auto load = runtime.Scenes().LoadSceneAsync(home::HomeSceneBuilder::SCENE_NAME);
    ASSERT_TRUE(PumpUntil([&] { return load->IsDone(); }));
    ASSERT_FALSE(load->Failed());

    const int64_t credited = CreditRegisterBonus();
    ASSERT_GT(credited, 0);
    EXPECT_TRUE(PumpUntil([&] { return Pod().PointListerner.Value() == credited; }))
        << "shown " << Pod().PointListerner.Value() << ", credited " << credited;
}
