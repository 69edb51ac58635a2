#pragma once

#include <memory>

namespace platform::runtime {

// Common base of scene objects and components: the lifetime token that handles watch, and the
// flag set the moment Destroy is asked for (the object itself goes at the end of the frame).
class RuntimeObject {
public:
    RuntimeObject() = default;
    RuntimeObject(const RuntimeObject&) = delete;
    RuntimeObject& operator=(const RuntimeObject&) = delete;
    virtual ~RuntimeObject() = default;

    virtual bool IsPendingDestroy() const { return pendingDestroy; }
    std::weak_ptr<const void> LifetimeToken() const { return lifetime; }

protected:
    bool pendingDestroy = false;

private:
    std::shared_ptr<const void> lifetime = std::make_shared<char>(0);
};

} // namespace platform::runtime
