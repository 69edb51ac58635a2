/*
 * Follows points credited on the backend to a subscriber, which must run on the main thread, and
 * checks that the record handed out earlier and the repository's cached one show the new balance
 * too.
 */
#include "AccountsFixture.h"

namespace accounts::testing {
namespace {

class PointListenerTest : public AccountsFixture {};

TEST_F(PointListenerTest, ABackendCreditReachesThePodOnTheMainThread) {
    SignedInUser();
    auto record = Result(Pod().GetUserData(false));
    bool offMain = false;
    std::vector<int32_t> seen;
    auto subscription = Pod().GetPointListener().Subscribe([&](int32_t point) {
        offMain = offMain || !runtime.IsMainThread();
        seen.push_back(point);
        // The callback itself stores the balance in the pod; the wait for 50 below watches this
        // value.
        Pod().PointListerner.SetValue(point);
    });
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); })) << "the first snapshot";
    EXPECT_EQ(seen.front(), 0);

    ASSERT_EQ(CreditRegisterBonus(), 50);
    ASSERT_TRUE(PumpUntil([&] { return Pod().PointListerner.Value() == 50; }));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(record->point, 50);
    EXPECT_EQ(Repository().userBean->point, 50);

    subscription.Dispose();
    ASSERT_EQ(CreditRegisterBonus(), 0) << "the once-only bonus is capped";
}

} // namespace
} // namespace accounts::testing
