/*
 * Checks the task layer by itself: where continuations run, how results, faults and cancellations
 * travel along a chain, and what becomes of work when a pool shuts down. Tests build small worker
 * pools, chain tasks on them and wait with a time limit, so a lost completion mostly shows up as a
 * failure. The shutdown tests share one idea: accepted jobs still run, later ones are refused, and
 * a refused task ends as cancelled.
 */
#include "platform/backend/FirestoreError.h"
#include "platform/backend/Task.h"
#include "platform/backend/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform::backend;
using namespace std::chrono_literals;

// The task is finished before the continuation is attached, the case in which running it at once
// on the calling thread would be tempting. It must go through the pool all the same: 7 * 6 gives
// 42, on another thread.
TEST(TaskTest, AKnownResultStillCompletesOnAWorker) {
    WorkerPool pool(2);
    std::atomic<bool> onWorker = false;
    std::thread::id caller = std::this_thread::get_id(), ran;
    Task<int> task = Task<int>::FromResult(pool, 7);
    auto next = task.ContinueWith([&](const Task<int>& done) {
        ran = std::this_thread::get_id();
        onWorker = pool.IsWorkerThread();
        return done.Result() * 6;
    });
    ASSERT_TRUE(next.WaitFor(5s));
    EXPECT_EQ(next.Result(), 42);
    EXPECT_TRUE(onWorker);
    EXPECT_NE(ran, caller);
}

TEST(TaskTest, FaultAndCancellationAreDistinctOutcomes) {
    WorkerPool pool(2);
    // The explicit return type is needed: a lambda that only throws would otherwise be deduced as
    // returning void.
    auto failed = Task<int>::Run(pool, []() -> int { throw FirestoreError(7, "denied"); });
    auto cancelled = Task<int>::Run(pool, []() -> int { throw TaskCancelledError("Cancel"); });
    failed.Wait();
    cancelled.Wait();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());
    EXPECT_THROW(failed.Result(), FirestoreError);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(cancelled.IsFaulted());
    EXPECT_THROW(cancelled.Result(), TaskCancelledError);
    EXPECT_TRUE(cancelled.IsCompleted());
}

TEST(TaskTest, ContinuationsChainAndFollowInnerTasks) {
    WorkerPool pool(3);
    // Nothing completes until SetResult is called, so the whole chain can be attached first. The
    // first continuation returns a task, which the chain unwraps: "four" has size 4, and the next
    // step adds 1 to reach 5.
    TaskCompletionSource<std::string> source(pool);
    auto chained = source.GetTask()
                       .ContinueWith([&](const Task<std::string>& t) { return Task<int>::FromResult(pool, int(t.Result().size())); })
                       .ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
    auto sideEffect = source.GetTask().ContinueWith([](const Task<std::string>&) {});   // void -> Unit
    EXPECT_FALSE(chained.IsCompleted());
    EXPECT_TRUE(source.SetResult("four"));
    EXPECT_FALSE(source.SetResult("again"));   // first completion wins
    ASSERT_TRUE(chained.WaitFor(5s));
    EXPECT_EQ(chained.Result(), 5);
    ASSERT_TRUE(sideEffect.WaitFor(5s));
    EXPECT_TRUE(sideEffect.IsCompletedSuccessfully());

    auto rethrown = Task<int>::FromCancelled(pool).ContinueWith([](const Task<int>& t) { return t.Result(); });
    ASSERT_TRUE(rethrown.WaitFor(5s));
    EXPECT_TRUE(rethrown.IsCanceled());   // reading a cancelled result passes the cancellation on
}

// With one worker, most of the 50 jobs are probably still queued when Shutdown() is called, yet
// all must have run when it returns. Afterwards Post() returns false and Run() gives a cancelled
// task rather than one that never completes.
TEST(TaskTest, PoolRunsQueuedJobsOnShutdownAndRefusesLaterOnes) {
    std::atomic<int> ran = 0;
    auto pool = std::make_unique<WorkerPool>(1);
    for (int i = 0; i < 50; ++i) pool->Post([&] { ++ran; });
    pool->Shutdown();
    EXPECT_EQ(ran, 50);
    EXPECT_FALSE(pool->Post([] {}));
    auto late = Task<int>::Run(*pool, [] { return 1; });
    EXPECT_TRUE(late.IsCanceled());
}

TEST(TaskTest, ACallThatFinishesDuringShutdownStillCompletesItsFollowers) {
    WorkerPool pool(1);
    auto call = Task<int>::Run(pool, [&] {
        // Runs until the pool refuses work, so it ends while Shutdown waits to join.
        while (pool.Post([] {})) std::this_thread::sleep_for(1ms);
        return 1;
    });
    // This follower becomes due only after the pool has begun refusing posts, yet it must still
    // run and yield 1 + 1 = 2.
    auto follower = call.ContinueWith([](const Task<int>& done) { return done.Result() + 1; });
    // The continuation itself runs, but the task it starts on the same pool is refused. That inner
    // cancellation becomes the outcome of next.
    auto next = follower.ContinueWith([](const Task<int>& done) { return Task<int>::Run(done.Pool(), [] { return 3; }); });
    pool.Shutdown();
    ASSERT_TRUE(follower.WaitFor(1s)) << "the follower was dropped";
    EXPECT_EQ(follower.Result(), 2);
    ASSERT_TRUE(next.WaitFor(1s));
    EXPECT_TRUE(next.IsCanceled()) << "new work is refused once shutdown began";
}

// Counts are compared with a starting value because the counter spans all pools of the process.
// The single worker of first is held by the release flag, so its second job must wait and the
// count is exactly two higher.
TEST(TaskTest, OutstandingJobsCountQueuedRunningAndFollowUpWorkAcrossPools) {
    // Other tests of this process may still be winding down their pools.
    const std::size_t before = WorkerPool::OutstandingJobs();
    WorkerPool first(1);
    WorkerPool second(1);
    std::atomic<bool> release = false;
    first.Post([&] {
        while (!release) std::this_thread::sleep_for(1ms);
        // A follow-up posted from a job is counted before its poster ends.
        second.Post([] {});
    });
    first.Post([] {});
    EXPECT_EQ(WorkerPool::OutstandingJobs(), before + 2) << "one running, one queued";
    release = true;
    // The first pool is shut down before the second, so the follow-up job is posted while second
    // still accepts work.
    first.Shutdown();
    second.Shutdown();
    EXPECT_EQ(WorkerPool::OutstandingJobs(), before);
}
