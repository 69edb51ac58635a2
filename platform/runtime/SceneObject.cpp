/*
 * Keeps a scene's object tree consistent while objects move, switch on or off, transform or get
 * destroyed. The active state, the pending-destroy state and the world matrix are stored per
 * object but depend on the ancestors, so a change is passed down through the children. The flags
 * are refreshed at once, while a world matrix is only marked dirty and computed again when asked
 * for. SetParent ties this together: it moves ownership through Detach and AttachTo, then
 * refreshes all three.
 */
#include "platform/runtime/SceneObject.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::runtime {

SceneObject::SceneObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name, Scene& scene) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
}

// Children go before this object's own components, so a child's teardown still finds those
// components in place. Left to member order, the components would be destroyed first.
SceneObject::~SceneObject() {
    children.clear();
    components.clear();
}

Runtime& SceneObject::GetRuntime() const {
    return scene->GetRuntime();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf;
    // An unchanged result ends the walk: under an inactive parent, switching activeSelf gives
    // false again, so no hook runs here or below.
    if (now == activeInHierarchy) {
        return;
    }
    activeInHierarchy = now;
    // Indexed loops: hooks may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->RefreshEnabledHook();
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActive(activeInHierarchy);
    }
}

// Works the flag out afresh instead of only setting it, so an object moved out of a dying parent
// loses the flag unless Destroy was called on it.
void SceneObject::RefreshPending(bool parentPending) {
    pendingDestroy = destroyRequested || parentPending;
    for (auto& child : children) {
        child->RefreshPending(pendingDestroy);
    }
}

void SceneObject::SetSceneRecursive(Scene& newScene) {
    scene = &newScene;
    for (auto& child : children) {
        child->SetSceneRecursive(newScene);
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) {
        return;
    }
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) {
        Log::Error("SetParent refused: \"" + name +
                   "\" cannot become a child of itself or of its descendant");
        return;
    }
    // Read before Detach, while the old parent chain still defines the world placement.
    Matrix2D world = WorldMatrix();
    // Detach runs before the body of AttachTo, so parent is already null there, and the returned
    // pointer owns the object in between.
    AttachTo(newParent, Detach());
    if (worldPositionStays) {
        Matrix2D local = parent ? parent->WorldMatrix().Inverse() * world : world;
        // Splits the matrix into scale and rotation. For a=0, b=2, c=-3, d=0 the x scale is 2, det
        // is 6, the y scale is 6/2=3 and the angle atan2(2, 0) is 90 degrees. A mirrored matrix
        // has a negative det, so the flip lands in the y scale. Shear has no field to go to and is
        // lost.
        float scaleX = std::sqrt(local.a * local.a + local.b * local.b);
        float det = local.a * local.d - local.b * local.c;
        localPosition = {local.tx, local.ty};
        localRotation = std::atan2(local.b, local.a) * 180.0f / std::numbers::pi_v<float>;
        localScale = {scaleX, scaleX > 0 ? det / scaleX : std::sqrt(local.c * local.c + local.d * local.d)};
    }
    // MarkWorldDirty stops at an object already dirty, so the flag is cleared first to make it
    // reach the children.
    worldDirty = false;
    MarkWorldDirty();
    // Pending flags come first, because RefreshActive runs component hooks and Runnable reads
    // both.
    RefreshPending(parent ? parent->pendingDestroy : false);
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!parent) {
        return scene->TakeRoot(*this);
    }
    auto& siblings = parent->children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    return self;
}

void SceneObject::AttachTo(SceneObject* newParent, std::unique_ptr<SceneObject> self) {
    if (!newParent) {
        scene->AddRoot(std::move(self));
        return;
    }
    parent = newParent;
    if (newParent->scene != scene) {
        SetSceneRecursive(*newParent->scene);
    }
    newParent->children.push_back(std::move(self));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = Make(std::move(childName), *scene);
    child->parent = this;
    // A new child has no components yet, so the flags can be copied without running hooks.
    child->activeInHierarchy = activeInHierarchy;
    child->pendingDestroy = pendingDestroy;
    SceneObject& created = *child;
    children.push_back(std::move(child));
    return created;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* at = parent; at; at = at->parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent ? parent->children : scene->roots;
}

size_t SceneObject::GetSiblingIndex() const {
    auto& siblings = const_cast<SceneObject*>(this)->SiblingList();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = SiblingList();
    size_t from = GetSiblingIndex();
    size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        // Moves one item and shifts those between: in [A, B, C, D], from 0 to 2 gives [B, C, A,
        // D].
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size() - 1);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void SceneObject::SetLocalPosition(Vector2 value) {
    localPosition = value;
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(Vector2 value) {
    localScale = value;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkWorldDirty();
}

void SceneObject::MarkWorldDirty() {
    // A dirty object's descendants are dirty already (computing a child cleans its parents first).
    if (worldDirty) {
        return;
    }
    worldDirty = true;
    for (auto& child : children) {
        child->MarkWorldDirty();
    }
}

Matrix2D SceneObject::LocalMatrix() const {
    return Matrix2D::FromTRS(localPosition, localRotation, localScale);
}

const Matrix2D& SceneObject::WorldMatrix() const {
    if (worldDirty) {
        // The recursion cleans every ancestor first, which keeps the rule that everything below a
        // dirty object is dirty.
        worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty = false;
    }
    return worldMatrix;
}

Vector2 SceneObject::WorldPosition() const {
    const Matrix2D& m = WorldMatrix();
    return {m.tx, m.ty};
}

void SceneObject::SetWorldPosition(Vector2 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Vector2 SceneObject::WorldScale() const {
    const Matrix2D& m = WorldMatrix();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

Vector2 SceneObject::InverseTransformPoint(Vector2 world) const {
    return WorldMatrix().Inverse().TransformPoint(world);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner must be set before registration and hooks, since Runnable reads through it.
    added.owner = this;
    components.push_back(std::move(component));
    GetRuntime().RegisterComponent(added);
    Component::CallHook(added, &Component::Awake, "Awake");
    added.RefreshEnabledHook();
}

void SceneObject::Destroy() {
    // Only an own request stops here: a child of a dying parent is still queued when it is
    // destroyed itself.
    if (destroyRequested) {
        return;
    }
    destroyRequested = true;
    RefreshPending(parent ? parent->pendingDestroy : false);
    GetRuntime().QueueDestroy(*this);
}

void SceneObject::AddDisposable(rx::Disposable disposable) {
    disposables.Add(std::move(disposable));
}

void SceneObject::DisposeAll() {
    disposables.DisposeAll("scene object");
}

} // namespace platform::runtime
