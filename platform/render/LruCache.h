#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform::render {

// A bounded map that drops its least recently used entry when full.
template <class Key, class Value, class Hash> class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity(std::max<size_t>(1, capacity)) {}

    // The cached value, now the most recent; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }
    Value& Insert(const Key& key, Value value) {
        entries.emplace_front(key, std::move(value));
        index[key] = entries.begin();
        if (entries.size() > capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        return entries.front().second;
    }
    void Clear() {
        index.clear();
        entries.clear();
    }
    size_t Size() const { return entries.size(); }
    size_t Capacity() const { return capacity; }

private:
    using Entry = std::pair<Key, Value>;

    size_t capacity = 1;
    std::list<Entry> entries; // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

} // namespace platform::render
