/*
 * Runs a component's lifecycle hooks under a guard and keeps its enabled state in step with its
 * object's. State changes funnel into RefreshEnabledHook, which calls a hook only on a real
 * transition. Destruction is merely flagged and queued with the runtime here.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <string>
#include <typeinfo>

namespace platform::runtime {

namespace {
std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the mangled name if demangling fails; the demangled buffer is malloc'ed, hence
    // the free, which accepts null.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

void ReportHook(const Component& component, const char* hookName, const char* what) {
    std::string where = std::string(hookName) + " of " + TypeName(component) + " on \"" +
                        component.GetSceneObject().Name() + "\"";
    Guard::Report(where, what);
}
} // namespace

Component::~Component() {
    // A component that was never attached has no owner, and so no runtime to tell.
    if (owner) {
        owner->GetRuntime().ForgetComponent(*this);
    }
}

Runtime& Component::GetRuntime() const {
    return owner->GetRuntime();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    RefreshEnabledHook();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner->ActiveInHierarchy() && !IsPendingDestroy();
}

bool Component::IsPendingDestroy() const {
    return pendingDestroy || owner->IsPendingDestroy();
}

void Component::Destroy() {
    // Repeated calls queue the component only once.
    if (pendingDestroy) {
        return;
    }
    pendingDestroy = true;
    GetRuntime().QueueDestroy(*this);
}

void Component::AddDisposable(rx::Disposable disposable) {
    disposables.Add(std::move(disposable));
}

void Component::CallHook(Component& component, Hook hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        ReportHook(component, hookName, e.what());
    } catch (...) {
        ReportHook(component, hookName, "unknown exception");
    }
}

void Component::RefreshEnabledHook() {
    if (hooksFinished) {
        return;
    }
    // Compares the wanted state with the last hooked one: disabling a component whose object is
    // already inactive changes nothing and calls no hook.
    bool shouldBeEnabled = enabled && owner->ActiveInHierarchy();
    if (shouldBeEnabled == enabledHooked) {
        return;
    }
    // Stored before the hook runs, so a hook that calls SetEnabled is compared with the new state.
    // SetEnabled(false) inside OnEnable therefore runs OnDisable nested, once.
    enabledHooked = shouldBeEnabled;
    // Tells the runtime that a component now active still awaits its Start.
    if (shouldBeEnabled && !started) owner->GetRuntime().startScanDue = true;
    CallHook(*this, shouldBeEnabled ? &Component::OnEnable : &Component::OnDisable,
             shouldBeEnabled ? "OnEnable" : "OnDisable");
}

void Component::DisposeAll() {
    disposables.DisposeAll("component");
}

} // namespace platform::runtime
