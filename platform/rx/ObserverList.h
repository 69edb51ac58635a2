#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform::rx {

// The subscribers of a hot source (Subject, ReactiveProperty), in subscription order.
// Delivery runs over a snapshot, so subscribing or disposing from inside a callback is safe;
// a subscriber added during a delivery first hears the next value.
template <class T> class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    // Returns the handle that removes the observer. After a terminal event the observer gets
    // that event at once instead.
    Disposable Add(const Observer<T>& observer);
    void OnNext(const T& value) const;
    void OnError(std::exception_ptr error);
    void OnCompleted();
    bool HasObservers() const;

private:
    using Entries = std::vector<std::pair<uint64_t, Observer<T>>>;

    void Remove(uint64_t id);
    void MakeEntriesWritable();
    std::shared_ptr<Entries> Finish(bool withError, std::exception_ptr error);

    mutable std::mutex mutex;
    std::shared_ptr<Entries> entries = std::make_shared<Entries>();
    mutable int walkers = 0; // deliveries walking a snapshot right now
    uint64_t nextId = 1;
    bool finished = false;
    bool failed = false;
    std::exception_ptr finalError;
};

template <class T> Disposable ObserverList<T>::Add(const Observer<T>& observer) {
    uint64_t id = 0;
    {
        std::lock_guard lock(mutex);
        if (!finished) {
            id = nextId++;
            MakeEntriesWritable();
            entries->emplace_back(id, observer);
        }
    }
    if (id == 0) {
        std::exception_ptr error;
        bool endedWithError = false;
        {
            std::lock_guard lock(mutex);
            error = finalError;
            endedWithError = failed;
        }
        if (endedWithError) {
            observer.OnError(error);
        } else {
            observer.OnCompleted();
        }
        return Disposable();
    }
    std::weak_ptr<ObserverList> weak = this->shared_from_this();
    return Disposable([weak, id] {
        if (auto alive = weak.lock()) {
            alive->Remove(id);
        }
    });
}

template <class T> void ObserverList<T>::Remove(uint64_t id) {
    std::optional<Observer<T>> dropped; // released after the lock
    std::lock_guard lock(mutex);
    MakeEntriesWritable();
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        if (it->first == id) {
            dropped.emplace(std::move(it->second));
            entries->erase(it);
            return;
        }
    }
}

// Under the lock. A delivery walks its snapshot without the lock, so copy while one runs.
template <class T> void ObserverList<T>::MakeEntriesWritable() {
    if (walkers > 0) {
        entries = std::make_shared<Entries>(*entries);
    }
}

template <class T> void ObserverList<T>::OnNext(const T& value) const {
    std::shared_ptr<Entries> snapshot;
    {
        std::lock_guard lock(mutex);
        snapshot = entries;
        ++walkers;
    }
    for (const auto& entry : *snapshot) {
        entry.second.OnNext(value); // never throws
    }
    std::lock_guard lock(mutex);
    --walkers;
}

template <class T>
std::shared_ptr<typename ObserverList<T>::Entries> ObserverList<T>::Finish(bool withError,
                                                                           std::exception_ptr error) {
    std::lock_guard lock(mutex);
    if (finished) {
        return nullptr;
    }
    finished = true;
    failed = withError;
    finalError = error;
    return std::exchange(entries, std::make_shared<Entries>());
}

template <class T> void ObserverList<T>::OnError(std::exception_ptr error) {
    if (auto snapshot = Finish(true, error)) {
        for (const auto& entry : *snapshot) {
            entry.second.OnError(error);
        }
    }
}

template <class T> void ObserverList<T>::OnCompleted() {
    if (auto snapshot = Finish(false, nullptr)) {
        for (const auto& entry : *snapshot) {
            entry.second.OnCompleted();
        }
    }
}

template <class T> bool ObserverList<T>::HasObservers() const {
    std::lock_guard lock(mutex);
    return !entries->empty();
}

} // namespace platform::rx
