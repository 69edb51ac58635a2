/*
 * Follows a task from the worker pool through TaskExtension::ToObservable to its subscriber. The
 * task and the mapping of its result run on a worker, ObserveOnMainThread queues the outcome in
 * the runtime's dispatcher, and a step of the runtime delivers it on the main thread. Errors
 * arrive on the main thread as well.
 */
#include "FoundationFixture.h"

#include "foundation/connection/TaskExtension.h"

#include <atomic>
#include <thread>

using foundation::TaskExtension;
using platform::backend::Task;

namespace {
class MainThreadTest : public BackendFixture {};
} // namespace

TEST_F(MainThreadTest, AWorkerCompletionIsMappedOnTheWorkerAndReachesTheSubscriberOnlyOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Shared ownership keeps the counter and the thread id alive as long as the stream's lambdas,
    // one of which runs on a worker.
    auto started = std::make_shared<std::atomic<int>>(0);
    auto mappedOn = std::make_shared<std::thread::id>();
    auto stream = TaskExtension::ToObservable<int>(
                      [this, started] {
                          ++*started;
                          return Task<int>::Run(App().Pool(), [] { return 41; });
                      },
                      [mappedOn](const Task<int>& done) {
                          *mappedOn = std::this_thread::get_id();
                          return done.Result() + 1;
                      })
                      .ObserveOnMainThread();
    // Cold: nothing runs until someone subscribes.
    EXPECT_EQ(started->load(), 0);

    std::thread::id deliveredOn;
    std::thread::id completedOn;
    int value = 0;
    bool done = false;
    stream.Subscribe(
        [&](int v) {
            value = v;
            deliveredOn = std::this_thread::get_id();
        },
        {},
        [&] {
            completedOn = std::this_thread::get_id();
            done = true;
        });
    EXPECT_EQ(started->load(), 1);
    // The result waits in the dispatcher until a frame drains it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop only watches the queue and never steps the runtime, so done must still be false
    // after it. The deadline keeps a task that never completes from hanging the test.
    while (runtime.GetDispatcher().IsEmpty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(done);
    runtime.Step();
    ASSERT_TRUE(done);
    // 41 from the task plus 1 from the mapping.
    EXPECT_EQ(value, 42);
    EXPECT_NE(*mappedOn, mainThread);
    EXPECT_EQ(deliveredOn, mainThread);
    EXPECT_EQ(completedOn, mainThread);
}

TEST_F(MainThreadTest, AFailureIsDeliveredOnTheMainThreadToo) {
    std::thread::id failedOn;
    std::string message;
    auto outcome = Await(TaskExtension::ToObservable<int>([this] {
                             return Task<int>::Run(App().Pool(), []() -> int { throw std::runtime_error("worker failed"); });
                         })
                             .ObserveOnMainThread()
                             .DoOnError([&](std::exception_ptr) { failedOn = std::this_thread::get_id(); }));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(failedOn, std::this_thread::get_id());
}
