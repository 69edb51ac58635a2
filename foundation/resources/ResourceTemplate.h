#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace foundation {

// A template of the built-in resource folder: the builder of an object tree whose root carries a
// T. Copies are built fresh each time (the builder is the template), so a template can be held
// for the whole run and outlives every scene. A default-made template is null: the folder had
// nothing under the path.
template <class T> class ResourceTemplate {
public:
    // Creates the tree as the last child of parent (a root of the active scene when parent is
    // null) and returns its root object.
    using Builder = std::function<platform::runtime::SceneObject&(platform::runtime::SceneObject* parent)>;

    ResourceTemplate() = default;
    ResourceTemplate(std::string path, std::shared_ptr<const Builder> builder)
        : path(std::move(path)), builder(std::move(builder)) {}

    bool IsNull() const { return builder == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    const std::string& Path() const { return path; }

    // A new copy. Throws std::logic_error for a null template, and std::runtime_error (after
    // destroying the copy) when its root carries no T.
    T& Instantiate(platform::runtime::SceneObject* parent) const;
    // The same template seen as another root type (a view's base class, or the object itself).
    template <class U> ResourceTemplate<U> As() const { return ResourceTemplate<U>(path, builder); }

private:
    std::string path;
    std::shared_ptr<const Builder> builder;
};

template <class T> T& ResourceTemplate<T>::Instantiate(platform::runtime::SceneObject* parent) const {
    if (!builder) {
        throw std::logic_error("Cannot create a copy of a missing template" + (path.empty() ? "" : " \"" + path + "\""));
    }
    platform::runtime::SceneObject& root = (*builder)(parent);
    if constexpr (std::is_same_v<T, platform::runtime::SceneObject>) {
        return root;
    } else {
        if (T* component = root.GetComponent<T>()) {
            return *component;
        }
        root.Destroy();
        throw std::runtime_error("Template \"" + path + "\" has no component of the type asked for");
    }
}

} // namespace foundation
