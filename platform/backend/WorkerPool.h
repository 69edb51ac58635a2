#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::backend {

// A fixed set of worker threads on which every backend task completes. Jobs run in the order
// posted when there is one worker; with more, in parallel. Shutdown (also the destructor) runs
// the jobs already queued, then joins; a job posted after shutdown is refused.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount = 4);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues job for a worker, also when called from a worker. False after Shutdown.
    // A job that throws is caught and reported to stderr; it never ends a worker.
    bool Post(std::function<void()> job);
    // True on a worker thread of this pool.
    bool IsWorkerThread() const;
    // True on a worker thread of any pool.
    static bool IsAnyWorkerThread();
    // Jobs queued or running on every pool of the process; a headless run waits for it to reach
    // zero so that its pictures do not depend on how loaded the machine is.
    static std::size_t OutstandingJobs();
    std::size_t ThreadCount() const { return threads.size(); }
    void Shutdown();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    bool stopping = false;
};

} // namespace platform::backend
