/*
 * Declares the scene tree's node and defines the templates that add and find components. Ownership
 * runs down the tree through unique_ptr, while the parent and scene links are plain pointers back
 * up. Adding a component builds the concrete type here and hands it to AttachComponent, which does
 * the non-template work. Searches test with dynamic_cast, in attach order on each object, and go
 * down through children or up through parent. The Component members at the end sit here because
 * they need the complete SceneObject.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/DisposableList.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Matrix2D.h"
#include "platform/runtime/RuntimeObject.h"
#include "platform/runtime/Vector2.h"
#include "platform/rx/Disposable.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::runtime {

class Scene;
class Runtime;

// A node of a scene: name, tag, active flag, ordered children (the last draws on top), a 2D
// transform and components. It owns its children and components; everyone else holds handles.
// Create with Scene::CreateObject, SceneObject::CreateChild or Runtime::CreateObject.
class SceneObject : public RuntimeObject {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // True when this object and all its ancestors have activeSelf set; the value is cached by
    // RefreshActive.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Scene& GetScene() const { return *scene; }
    Runtime& GetRuntime() const;
    Handle<SceneObject> GetHandle() { return Handle<SceneObject>(this); }

    // Hierarchy. A null parent makes the object a root of its scene. With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are.
    SceneObject* Parent() const { return parent; }
    // Refuses a move that would form a cycle: it logs an error and changes nothing.
    void SetParent(SceneObject* newParent, bool worldPositionStays = false);
    SceneObject& CreateChild(std::string childName);
    size_t ChildCount() const { return children.size(); }
    // No range check: index must be below ChildCount().
    SceneObject& GetChild(size_t index) const { return *children[index]; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    // First direct child of that name, or nullptr.
    SceneObject* FindChild(const std::string& childName) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;
    size_t GetSiblingIndex() const;
    // An index past the end is clamped, so the object becomes the last sibling.
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Transform: local values relative to the parent; rotation in degrees.
    Vector2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector2 value);
    Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 value);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Matrix2D LocalMatrix() const;
    // Refers to the cached matrix, whose contents change when it is next computed; copy it to keep
    // an old value.
    const Matrix2D& WorldMatrix() const;
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 value);
    // Length of the world matrix's axes (what a local unit vector becomes in the world).
    Vector2 WorldScale() const;
    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().TransformPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const;

    // Components.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    // First match in the order of attachment, or nullptr; T may also be a base class.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth-first from this object; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Starts with this object itself and ignores the active state.
    template <class T> T* GetComponentInParent() const;
    size_t ComponentCount() const { return components.size(); }
    Component& GetComponentAt(size_t index) const { return *components[index]; }

    // Destroyed with its children at the end of the frame; IsPendingDestroy is true at once.
    void Destroy();
    void AddDisposable(rx::Disposable disposable);

private:
    friend class Scene;
    friend class Runtime;
    friend class SceneManager;
    friend class Component;

    // Private, so that callers go through Make, which hands out the object already owned by a
    // unique_ptr.
    SceneObject(std::string name, Scene& scene);
    static std::unique_ptr<SceneObject> Make(std::string name, Scene& scene);

    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void RefreshPending(bool parentPending);
    void SetSceneRecursive(Scene& newScene);
    void MarkWorldDirty();
    std::unique_ptr<SceneObject> Detach();
    void AttachTo(SceneObject* newParent, std::unique_ptr<SceneObject> self);
    void DisposeAll();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    // Kept equal to activeSelf combined with the parent's activeInHierarchy; a root counts its
    // missing parent as active.
    bool activeInHierarchy = true;
    // Destroy was called on this object itself (pendingDestroy also covers ancestors).
    bool destroyRequested = false;
    Scene* scene = nullptr;
    // Not owning; null for a root, whose siblings are then the scene's roots.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    DisposableList disposables;

    Vector2 localPosition;
    Vector2 localScale{1, 1};
    float localRotation = 0;
    // Valid only while worldDirty is false; mutable so that the const WorldMatrix() can fill it.
    mutable Matrix2D worldMatrix;
    // When true, every descendant is dirty too, which lets MarkWorldDirty stop early.
    mutable bool worldDirty = true;
};

// The reference is taken before the pointer is moved away, and keeps the concrete type T.
// AttachComponent calls Awake before returning, so setup done on the result comes too late for
// Awake; pass what it needs as constructor arguments.
template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object has no active descendants, so the whole branch can be skipped. A disabled
    // component on an active object is still found, as enabled isn't read.
    if (!includeInactive && !activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

// Appends to one shared vector, own components before those of the children, so the order is
// depth-first.
template <class T> void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) {
        return;
    }
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    for (const auto& child : children) {
        child->CollectInChildren(found, includeInactive);
    }
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* at = this; at; at = at->parent) {
        if (T* found = at->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// All four conditions must hold. A component with enabled set still doesn't run when an ancestor
// is inactive or being destroyed, because both states are passed down into the owner's flags.
inline bool Component::Runnable() const {
    return enabled && !pendingDestroy && owner->activeInHierarchy && !owner->pendingDestroy;
}

// owner is set by AttachComponent after the constructor has run, so a component can search from
// Awake on but not in its constructor.
template <class T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

} // namespace platform::runtime
