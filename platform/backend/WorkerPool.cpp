/*
 * Runs posted jobs on a fixed set of threads that share one queue under one mutex. Post adds a job
 * and wakes a worker; Run takes jobs from the front and executes them with the mutex released.
 * Shutdown sets stopping, wakes the workers and joins them once the queue is drained.
 */
#include "platform/backend/WorkerPool.h"

#include <atomic>
#include <exception>
#include <iostream>

namespace platform::backend {

namespace {
// Set by Run for its own thread, so the worker-thread checks need no lock.
thread_local const WorkerPool* currentPool = nullptr;
std::atomic<std::size_t> outstandingJobs{0};
} // namespace

WorkerPool::WorkerPool(std::size_t threadCount) {
    // With no thread, queued jobs would never run and the outstanding count would never fall.
    if (threadCount == 0) threadCount = 1;
    threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() { Shutdown(); }

bool WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        if (stopping) return false;
        jobs.push_back(std::move(job));
        // Counted before the job can run, so a job that posts its follow-up never lets it drop to zero.
        ++outstandingJobs;
    }
    wake.notify_one();
    return true;
}

bool WorkerPool::IsWorkerThread() const { return currentPool == this; }

bool WorkerPool::IsAnyWorkerThread() { return currentPool != nullptr; }

std::size_t WorkerPool::OutstandingJobs() { return outstandingJobs.load(); }

void WorkerPool::Shutdown() {
    {
        std::lock_guard lock(mutex);
        // Makes a second call, such as the destructor after an explicit Shutdown, do nothing.
        if (stopping && threads.empty()) return;
        stopping = true;
    }
    wake.notify_all();
    if (IsWorkerThread()) {
        // A worker cannot join itself; the owner's destructor will.
        return;
    }
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
    threads.clear();
}

void WorkerPool::Run() {
    currentPool = this;
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (jobs.empty()) break;   // stopping and drained
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        try {
            // The mutex is free here, so a job may call Post on its own pool.
            job();
        } catch (const std::exception& error) {
            std::cerr << "WorkerPool: job failed: " << error.what() << '\n';
        } catch (...) {
            std::cerr << "WorkerPool: job failed with an unknown exception\n";
        }
        --outstandingJobs;
    }
    currentPool = nullptr;
}

} // namespace platform::backend
