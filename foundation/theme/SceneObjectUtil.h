#pragma once

#include "foundation/providers/PersistentSingleton.h"
#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/SceneObject.h"

#include <string>
#include <vector>

namespace foundation {

// Creating, finding and removing scene objects. AddToMainCanvas is how dialogs, toasts and
// tutorials appear above every other view: as the last child of the canvas tagged
// "MasterCanvas".
class SceneObjectUtil : public PersistentSingleton<SceneObjectUtil> {
public:
    static constexpr const char* MASTER_CANVAS_TAG = "MasterCanvas";

    // The active object tagged "MasterCanvas"; throws std::runtime_error when the scene has none.
    platform::runtime::SceneObject& GetMasterCanvas() const;

    // A copy of the template as the last child of the master canvas, keeping the template's
    // local position, rotation and scale; its root component.
    template <class T> T& CreateIntoCanvas(const ResourceTemplate<T>& objectTemplate) const {
        return objectTemplate.Instantiate(&GetMasterCanvas());
    }
    template <class T> T& AddToMainCanvas(const ResourceTemplate<T>& objectTemplate) const {
        return CreateIntoCanvas(objectTemplate);
    }

    // A copy of the template; under parent (last child, the template's local transform, the
    // parent's layer) when there is a parent, else a root of the active scene.
    platform::runtime::SceneObject& AddChild(platform::runtime::SceneObject* parent,
                                             const ResourceTemplate<platform::runtime::SceneObject>& objectTemplate) const;
    template <class T> T& AddChild(platform::runtime::SceneObject* parent, const ResourceTemplate<T>& objectTemplate) const {
        T& copy = objectTemplate.Instantiate(parent);
        if (parent) {
            copy.GetSceneObject().SetLayer(parent->Layer());
        }
        return copy;
    }

    // The first object named withName among parent and its active descendants, depth-first;
    // nullptr for no parent.
    platform::runtime::SceneObject* FindChildObject(platform::runtime::SceneObject* parent,
                                                    const std::string& withName) const;
    // Direct children in order (inactive ones too): one named withName, else the first match of
    // FindChildObject inside a child that has children.
    platform::runtime::SceneObject* FindChildObjectFromTemplate(platform::runtime::SceneObject* parent,
                                                                const std::string& withName) const;
    // Parent and its active descendants, depth-first, without those named like the parent.
    std::vector<platform::runtime::SceneObject*> GetChildren(platform::runtime::SceneObject* parent) const;
    // Every direct child goes at the end of the frame; nothing for a missing or destroyed parent.
    void DestroyAllChildren(platform::runtime::SceneObject* parent) const;
};

} // namespace foundation
