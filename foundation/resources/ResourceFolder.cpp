/*
 * Keeps a map from path to shared template builder, filled by FoundationTemplates during
 * construction and by Register later. One mutex covers the map; builders run outside it, so a
 * builder may itself look up templates.
 */
#include "foundation/resources/ResourceFolder.h"

#include "foundation/startup/FoundationTemplates.h"
#include "platform/runtime/Log.h"

namespace foundation {

ResourceFolder::ResourceFolder() {
    FoundationTemplates::RegisterAll(*this);
}

void ResourceFolder::Register(const std::string& path, Builder builder) {
    std::lock_guard guard(mutex);
    // emplace gets a copy of this pointer, so it is still valid for the assignment below when the
    // path is taken.
    auto shared = std::make_shared<const Builder>(std::move(builder));
    auto [at, inserted] = builders.emplace(path, shared);
    if (!inserted) {
        platform::runtime::Log::Warning("Resource template \"" + path + "\" registered again; the new one replaces it");
        at->second = shared;
    }
}

bool ResourceFolder::Remove(const std::string& path) {
    std::lock_guard guard(mutex);
    return builders.erase(path) > 0;
}

bool ResourceFolder::Contains(const std::string& path) const {
    std::lock_guard guard(mutex);
    return builders.contains(path);
}

std::vector<std::string> ResourceFolder::Paths() const {
    std::lock_guard guard(mutex);
    std::vector<std::string> paths;
    // The map is ordered, so the paths come out sorted.
    for (const auto& [path, builder] : builders) {
        paths.push_back(path);
    }
    return paths;
}

std::shared_ptr<const ResourceFolder::Builder> ResourceFolder::FindBuilder(const std::string& path) const {
    std::lock_guard guard(mutex);
    auto at = builders.find(path);
    // Shared ownership keeps the builder alive in templates already handed out, even after Remove
    // or a replacement.
    return at == builders.end() ? nullptr : at->second;
}

} // namespace foundation
