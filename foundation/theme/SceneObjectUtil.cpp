/*
 * Looks up scene objects by tag or by name, copies templates under a parent and removes children.
 * The searches go depth-first and pass over inactive children with everything below them, except
 * that FindChildObjectFromTemplate also considers the inactive direct children of its parent. The
 * methods keep no state between calls, and those that take a parent accept null.
 */
#include "foundation/theme/SceneObjectUtil.h"

#include "platform/runtime/Runtime.h"

#include <functional>
#include <stdexcept>

namespace foundation {

using platform::runtime::SceneObject;

SceneObject& SceneObjectUtil::GetMasterCanvas() const {
    SceneObject* canvas = GetRuntime().Scenes().FindWithTag(MASTER_CANVAS_TAG);
    if (!canvas) {
        throw std::runtime_error(std::string("The scene has no active object tagged \"") + MASTER_CANVAS_TAG + "\"");
    }
    return *canvas;
}

SceneObject& SceneObjectUtil::AddChild(SceneObject* parent, const ResourceTemplate<SceneObject>& objectTemplate) const {
    SceneObject& copy = objectTemplate.Instantiate(parent);
    if (parent) {
        copy.SetLayer(parent->Layer());
    }
    return copy;
}

namespace {

// Tests the starting object by name alone, so an inactive one can still match; only the objects
// below it have to be active.
SceneObject* FindActive(SceneObject& at, const std::string& withName) {
    if (at.Name() == withName) {
        return &at;
    }
    for (const auto& child : at.Children()) {
        if (child->ActiveInHierarchy()) {
            if (SceneObject* found = FindActive(*child, withName)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

SceneObject* SceneObjectUtil::FindChildObject(SceneObject* parent, const std::string& withName) const {
    return parent ? FindActive(*parent, withName) : nullptr;
}

SceneObject* SceneObjectUtil::FindChildObjectFromTemplate(SceneObject* parent, const std::string& withName) const {
    if (!parent) {
        return nullptr;
    }
    for (const auto& child : parent->Children()) {
        if (child->Name() == withName) {
            return child.get();
        }
        // A childless child has just had its only name tested. Since each child is searched to the
        // bottom before the next, a nested match in an earlier child wins over a later direct
        // child of that name.
        if (child->ChildCount() > 0) {
            if (SceneObject* found = FindChildObject(child.get(), withName)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObjectUtil::GetChildren(SceneObject* parent) const {
    std::vector<SceneObject*> found;
    if (!parent) {
        return found;
    }
    const std::string& parentName = parent->Name();
    // An object named like the parent is left out, yet the walk still goes through its children: a
    // parent A holding another A that holds B gives just B.
    std::function<void(SceneObject&)> visit = [&](SceneObject& at) {
        if (at.Name() != parentName) {
            found.push_back(&at);
        }
        for (const auto& child : at.Children()) {
            if (child->ActiveInHierarchy()) {
                visit(*child);
            }
        }
    };
    visit(*parent);
    return found;
}

void SceneObjectUtil::DestroyAllChildren(SceneObject* parent) const {
    if (!parent || parent->IsPendingDestroy()) {
        return;
    }
    for (const auto& child : parent->Children()) {
        child->Destroy();
    }
}

} // namespace foundation
