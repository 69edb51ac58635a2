#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

// A list of handlers of a UI event (a click, a finished animation, a changed value). Handlers
// run in the order added; one removed during an Invoke is not called later in that Invoke, one
// added during an Invoke first runs on the next. A handler's exception propagates to the caller
// of Invoke (the runtime guards the tap path). Main thread only.
template <class... Args> class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for RemoveListener (ids start at 1 and are never reused).
    int AddListener(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{nextId++, std::move(handler), false});
        entries.push_back(entry);
        return entry->id;
    }
    bool RemoveListener(int id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& entry : entries) {
            entry->removed = true;
        }
        entries.clear();
    }
    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (auto& entry : snapshot) {
            if (!entry->removed && entry->handler) {
                entry->handler(args...);
            }
        }
    }
    size_t ListenerCount() const { return entries.size(); }

private:
    struct Entry {
        int id = 0;
        Handler handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    int nextId = 1;
};

} // namespace platform::ui
