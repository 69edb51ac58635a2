#pragma once

#include "platform/runtime/DisposableList.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/RuntimeObject.h"
#include "platform/rx/Disposable.h"

#include <vector>

namespace platform::runtime {

class SceneObject;
class Runtime;

// Behaviour attached to a scene object. The object owns it; others hold Handle<T>.
// Hooks run guarded on the main thread:
//   Awake      when added (at once)
//   OnEnable   when it becomes enabled on an object active in the hierarchy (also right after Awake)
//   Start      once, in the update stage of the first frame it is active, before its first Update
//   Update     each frame while active; LateUpdate after the tweens stage
//   OnDisable  when it stops being active (deactivation, or before destruction)
//   OnDestroy  at the end-of-frame sweep after Destroy; its disposables are disposed right after
class Component : public RuntimeObject {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner; }
    Runtime& GetRuntime() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and not waiting to be destroyed.
    bool IsActiveAndEnabled() const;
    bool IsPendingDestroy() const override;
    bool HasStarted() const { return started; }

    // Removes this component at the end of the frame (not its object).
    void Destroy();

    // Disposed when this component (or its object) is destroyed; what Disposable::AddTo calls.
    void AddDisposable(rx::Disposable disposable);

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Runtime;

    using Hook = void (Component::*)();
    // Runs one hook guarded, naming the hook, the object and the component type if it throws.
    static void CallHook(Component& component, Hook hook, const char* hookName);
    // IsActiveAndEnabled without the virtual call, for the per-frame loops.
    inline bool Runnable() const;
    // OnEnable / OnDisable when the enabled-and-active state has changed.
    void RefreshEnabledHook();
    void DisposeAll();

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool started = false;
    // Whether OnEnable has run without a matching OnDisable.
    bool enabledHooked = false;
    // OnDisable / OnDestroy have run; no more hooks.
    bool hooksFinished = false;
    size_t updateSlot = 0;
    DisposableList disposables;
};

} // namespace platform::runtime

// Component templates that need SceneObject are defined at the end of SceneObject.h.
#include "platform/runtime/SceneObject.h"
