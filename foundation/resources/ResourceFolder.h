#pragma once

#include "foundation/providers/Singleton.h"
#include "foundation/resources/ResourceTemplate.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace foundation {

// The resource folder built into the app: template builders registered by path (a text without
// extension, "AlertDialog"). The foundation's own templates are in it from the start; the app
// registers the rest at start-up, before any scene is loaded.
class ResourceFolder : public Singleton<ResourceFolder> {
public:
    using Builder = ResourceTemplate<platform::runtime::SceneObject>::Builder;

    // A later registration under the same path replaces the earlier one (logged).
    void Register(const std::string& path, Builder builder);
    // Removes a registration; true when there was one.
    bool Remove(const std::string& path);
    bool Contains(const std::string& path) const;
    std::vector<std::string> Paths() const;

    // Null when nothing is registered under path.
    template <class T> ResourceTemplate<T> Find(const std::string& path) const {
        return ResourceTemplate<platform::runtime::SceneObject>(path, FindBuilder(path)).template As<T>();
    }

    // Holds the foundation's templates from the start.
    ResourceFolder();

private:
    std::shared_ptr<const Builder> FindBuilder(const std::string& path) const;

    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Builder>> builders;
};

} // namespace foundation
