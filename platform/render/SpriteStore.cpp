/*
 * Hands out numeric ids for shared images and keeps each image alive in one process-wide map until
 * its id is removed.
 */
#include "platform/render/SpriteStore.h"

#include <unordered_map>

#include "platform/render/Image.h"
#include "platform/ui/UIVersion.h"

namespace platform::render {

namespace {

struct Store {
    std::unordered_map<uint64_t, std::shared_ptr<const Image>> images;
    // Starts at 1 and counts up, so 0 is not handed out.
    uint64_t nextId = 1;
};

Store& TheStore() {
    static Store store;
    return store;
}

} // namespace

uint64_t SpriteStore::Add(std::shared_ptr<const Image> image) {
    Store& store = TheStore();
    uint64_t id = store.nextId++;
    store.images.emplace(id, std::move(image));
    return id;
}

void SpriteStore::Remove(uint64_t id) {
    // An id that is not in the map leaves the version as it was.
    if (TheStore().images.erase(id) > 0) ui::UIVersion::Bump();
}

std::shared_ptr<const Image> SpriteStore::Get(uint64_t id) {
    Store& store = TheStore();
    auto found = store.images.find(id);
    return found == store.images.end() ? nullptr : found->second;
}

size_t SpriteStore::Count() { return TheStore().images.size(); }

} // namespace platform::render
