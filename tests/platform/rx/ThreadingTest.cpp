/*
 * Checks streams fed from worker threads: where operators run, where subscribers are called and
 * what becomes of values still in the queue. A Worker thread pushes a value through the operators,
 * ObserveOnMainThread posts it to the ManualScheduler, and the next Frame delivers it on the
 * thread that created the scheduler. Most tests therefore join the worker before stepping a frame;
 * otherwise the frame could run before the value was posted. The last test instead lets a producer
 * race with subscribing and disposing.
 */
#include "platform/rx/Combinators.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/Subject.h"

#include "ManualScheduler.h"
#include "Recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform::rx {
namespace {

using testing::ManualScheduler;

// Like a backend task: completes on a worker thread of its own.
class Worker {
public:
    // Destroying a std::thread that is still joinable ends the program, so threads that Join has
    // not handled are joined here. This also keeps the Worker alive for tasks that use it.
    ~Worker() {
        for (auto& t : threads) {
            t.join();
        }
    }
    template <class T> Observable<T> Task(T value, std::chrono::milliseconds delay = {}) {
        return FromAsync<T>([this, value, delay](AsyncValueFn<T> onValue, AsyncErrorFn) {
            // Value, delay and callback are copied because the enclosing function returns before
            // the thread is done. The list of threads itself has no lock, so tasks must be started
            // and joined from one thread.
            threads.emplace_back([=, this] {
                std::this_thread::sleep_for(delay);
                {
                    // Several tasks can finish together, so the push needs the lock. It is
                    // released before onValue, so subscriber code does not run under it.
                    std::lock_guard lock(idsMutex);
                    workerIds.push_back(std::this_thread::get_id());
                }
                onValue(value);
            });
        });
    }
    Observable<int> Failing(std::string message) {
        return FromAsync<int>([this, message](AsyncValueFn<int>, AsyncErrorFn onError) {
            threads.emplace_back([=] { onError(std::make_exception_ptr(std::runtime_error(message))); });
        });
    }
    void Join() {
        for (auto& t : threads) {
            t.join();
        }
        // Joining a thread twice throws, so the list is emptied for the destructor and for later
        // calls.
        threads.clear();
    }

    std::vector<std::thread::id> workerIds; // read after Join
private:
    std::mutex idsMutex;
    std::vector<std::thread> threads;
};

TEST(ThreadingTest, WorkerValueReachesSubscriberOnlyOnMainThread) {
    ManualScheduler scheduler;
    Worker worker;
    std::thread::id mappedOn, deliveredOn;
    std::atomic<int> delivered{0};
    auto subscription = worker.Task(20)
                            .Select([&](int v) {
                                mappedOn = std::this_thread::get_id();
                                return v + 1;
                            })
                            .ObserveOnMainThread()
                            .Subscribe([&](int v) {
                                deliveredOn = std::this_thread::get_id();
                                delivered = v;
                            });
    // After the join the value has been mapped and posted, and mappedOn can be read without a
    // race. Only the frame below delivers it, as 20 + 1 = 21.
    worker.Join();
    EXPECT_EQ(delivered.load(), 0); // waits for the dispatcher drain
    scheduler.Frame();
    EXPECT_EQ(delivered.load(), 21);
    EXPECT_EQ(mappedOn, worker.workerIds.at(0)); // mapping ran on the worker
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(ThreadingTest, WorkerErrorAlsoArrivesOnMainThread) {
    ManualScheduler scheduler;
    Worker worker;
    std::thread::id errorOn;
    std::string error;
    worker.Failing("offline").ObserveOnMainThread().Subscribe([](int) {},
                                                              [&](std::exception_ptr e) {
                                                                  errorOn = std::this_thread::get_id();
                                                                  error = ErrorMessage(e);
                                                              });
    worker.Join();
    scheduler.Frame();
    EXPECT_EQ(error, "offline");
    EXPECT_EQ(errorOn, std::this_thread::get_id());
}

TEST(ThreadingTest, DisposeBeforeDrainDropsQueuedValue) {
    ManualScheduler scheduler;
    Worker worker;
    int delivered = 0;
    auto subscription = worker.Task(1).ObserveOnMainThread().Subscribe([&](int) { ++delivered; });
    worker.Join();
    // The value is already in the queue at this point, so the frame still drains it, and the
    // disposed subscription has to drop it.
    subscription.Dispose();
    scheduler.Frame();
    EXPECT_EQ(delivered, 0);
}

TEST(ThreadingTest, JoinsOfManyWorkerStreams) {
    ManualScheduler scheduler;
    Worker worker;
    constexpr int COUNT = 32;
    std::vector<Observable<int>> tasks;
    for (int i = 0; i < COUNT; ++i) {
        // Delays of 0, 1 and 2 ms mix up the order in which the workers finish.
        tasks.push_back(worker.Task(i, std::chrono::milliseconds(i % 3)));
    }
    std::vector<int> all;
    std::vector<int> merged;
    int mergedCompleted = 0;
    WhenAll(tasks).ObserveOnMainThread().Subscribe([&](const std::vector<int>& v) { all = v; });
    Merge(tasks).ObserveOnMainThread().Subscribe([&](int v) { merged.push_back(v); }, {},
                                                 [&] { ++mergedCompleted; });
    worker.Join();
    scheduler.Frame();
    ASSERT_EQ(all.size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(all[i], i); // source order, whatever order the workers finished in
    }
    // Merge passes values on as they arrive, so only their number is checked, not their order.
    EXPECT_EQ(merged.size(), static_cast<size_t>(COUNT));
    EXPECT_EQ(mergedCompleted, 1);
}

TEST(ThreadingTest, SelectManyFromWorkerIntoFrameTimer) {
    ManualScheduler scheduler;
    Worker worker;
    int delivered = 0;
    // The timer is subscribed on the worker thread; it must start on the main thread.
    worker.Task(5)
        .SelectMany(
            [](int v) { return Timer(std::chrono::milliseconds(32)).Select([v](Unit) { return v; }); })
        .Subscribe([&](int v) { delivered = v; });
    worker.Join();
    scheduler.Frame(); // registers the timer
    EXPECT_EQ(delivered, 0);
    // Three frames of 16 ms add 48 ms, which covers the 32 ms delay counted from the frame that
    // registered the timer.
    for (int i = 0; i < 3; ++i) {
        scheduler.Frame();
    }
    EXPECT_EQ(delivered, 5);
}

TEST(ThreadingTest, SubscribeAndDisposeWhileWorkerPushes) {
    ManualScheduler scheduler;
    Subject<int> subject;
    std::atomic<bool> stop{false};
    // Atomic because the producer thread raises it. mainThreadCalls can be a plain int, as it
    // changes only while Frame runs on this thread.
    std::atomic<int64_t> seen{0};
    std::thread producer([&] {
        for (int i = 0; !stop.load(); ++i) {
            subject.OnNext(i);
        }
    });
    int mainThreadCalls = 0;
    for (int round = 0; round < 2000; ++round) {
        auto onWorker = subject.Subscribe([&](int) { seen.fetch_add(1); });
        auto onMain =
            subject.AsObservable().ObserveOnMainThread().Take(1).Subscribe([&](int) { ++mainThreadCalls; });
        // Frames run in just 20 of the 2000 rounds, so in the others the subscriptions are
        // disposed while values may still be queued.
        if (round % 100 == 0) {
            scheduler.Frame();
        }
        onWorker.Dispose();
        onMain.Dispose();
    }
    stop = true;
    // The producer uses the subject by reference and must have stopped before the subject is
    // destroyed.
    producer.join();
    scheduler.Frame(); // values queued for disposed subscriptions are dropped
    EXPECT_FALSE(subject.HasObservers());
    // The number of calls depends on timing. Take(1) allows at most one per round, which gives the
    // upper bound.
    EXPECT_LE(mainThreadCalls, 2000);
}

} // namespace
} // namespace platform::rx
