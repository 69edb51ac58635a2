#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform::render {

// A bounded map that drops its least recently used entries when full. Each entry costs what its
// Insert says (1 unless told), and the capacity bounds the sum; the newest entry always stays.
template <class Key, class Value, class Hash> class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity(std::max<size_t>(1, capacity)) {}

    // The cached value, now the most recent; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }
    Value& Insert(const Key& key, Value value, size_t cost = 1) {
        if (auto found = index.find(key); found != index.end()) {
            total -= found->second->cost;
            entries.erase(found->second);
            index.erase(found);
        }
        entries.push_front({key, std::move(value), cost});
        index[key] = entries.begin();
        total += cost;
        while (total > capacity && entries.size() > 1) {
            total -= entries.back().cost;
            index.erase(entries.back().key);
            entries.pop_back();
        }
        return entries.front().value;
    }
    void Clear() {
        index.clear();
        entries.clear();
        total = 0;
    }
    size_t Size() const { return entries.size(); }
    size_t Capacity() const { return capacity; }
    // The summed cost of the entries held.
    size_t Cost() const { return total; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost = 1;
    };

    size_t capacity = 1;
    size_t total = 0;
    std::list<Entry> entries; // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

} // namespace platform::render
