/*
 * Feeds settled backend tasks to the ResultTask functions of the point and redeem services and
 * checks the value or exception that comes out. These are plain tests that do not construct
 * PointsFixture; a one-thread pool and a completion source stand in for the backend call.
 */
#include "PointsFixture.h"

#include "foundation/errors/ErrorObject.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/TaskCompletionSource.h"
#include "points/award/PointService.h"
#include "points/redeem/RedeemService.h"

using platform::backend::Task;
using platform::backend::Value;
using platform::backend::ValueMap;
using platform::backend::WorkerPool;
using points::PointService;

namespace {

// The finish function must settle the source with a result, an error or a cancellation, since Wait
// returns only once the task is complete. ResultTask therefore gets a task whose outcome is
// already fixed.
Task<Value> Finished(WorkerPool& pool, std::function<void(platform::backend::TaskCompletionSource<Value>&)> finish) {
    platform::backend::TaskCompletionSource<Value> source(pool);
    finish(source);
    Task<Value> task = source.GetTask();
    task.Wait();
    return task;
}

// The envelope around an answer: the code is a string, and the payload that the services read sits
// under data.
Value Result(Value data) { return ValueMap{{"code", "200"}, {"message", "success"}, {"data", data}}; }

} // namespace

TEST(PointServiceTest, ResultTaskMapsEachOutcome) {
    WorkerPool pool(1);
    EXPECT_EQ(PointService::ResultTask(Finished(pool, [](auto& s) { s.SetResult(Result(5)); })), 5);
    EXPECT_EQ(PointService::ResultTask(Finished(pool, [](auto& s) { s.SetResult(Result(0)); })), 0);
    EXPECT_EQ(PointService::ResultTask(Finished(pool, [](auto& s) { s.SetResult(Result(nullptr)); })), 0)
        << "a null data is 0 credited";

    auto cancelled = Finished(pool, [](auto& s) { s.SetCancelled(); });
    try {
        // The ErrorObject handler stands before the wider one, so an app error cannot pass for a
        // plain exception.
        PointService::ResultTask(cancelled);
        ADD_FAILURE() << "a cancelled call must fail";
    } catch (const foundation::ErrorObject&) {
        ADD_FAILURE() << "a cancelled call is a plain error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cancel");
    }

    // A FunctionsError is the failure that becomes an app error: backend code 9 is expected as
    // 3209, with the message unchanged.
    auto refused = Finished(pool, [](auto& s) {
        s.SetError(std::make_exception_ptr(platform::backend::FunctionsError(9, "The user record does not exist.")));
    });
    try {
        PointService::ResultTask(refused);
        ADD_FAILURE() << "a refused call must fail";
    } catch (const foundation::ErrorObject& error) {
        EXPECT_EQ(error.ErrorCode(), 3209);
        EXPECT_EQ(error.Message(), "The user record does not exist.");
    }

    // Other exceptions keep their own type and text on the way through.
    auto other = Finished(pool, [](auto& s) { s.SetError(std::make_exception_ptr(std::runtime_error("socket"))); });
    try {
        PointService::ResultTask(other);
        ADD_FAILURE() << "a failed call must fail";
    } catch (const foundation::ErrorObject&) {
        ADD_FAILURE() << "a failure without a functions error stays plain";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "socket");
    }
}

TEST(PointServiceTest, ARedeemAnsweredWithoutACodeFailsInsteadOfShowingAnEmptyCode) {
    WorkerPool pool(1);
    EXPECT_EQ(points::RedeemService::ResultTask(Finished(pool, [](auto& s) { s.SetResult(Result("RW-1234")); })),
              "RW-1234");
    // Each of these calls succeeds, so the exception has to come from ResultTask itself. Null data
    // differs here from the point service, where it counts as 0 credited.
    for (Value data : {Value(nullptr), Value(""), Value(ValueMap{})}) {
        auto answered = Finished(pool, [&](auto& s) { s.SetResult(Result(data)); });
        EXPECT_THROW(points::RedeemService::ResultTask(answered), std::exception);
    }
}
