#pragma once

#include "platform/runtime/Component.h"

#include <functional>

namespace quiz {

// A bubble of the chat: the chat screen makes it from its template and calls Init at once with
// what to do once the bubble has shown itself.
class BaseQuizChat : public platform::runtime::Component {
public:
    virtual void Init(std::function<void()> doAfterSpawn) = 0;
    // The height the bubble takes in the chat once Init has run; the chat stacks them by it.
    virtual float Height() const = 0;
};

} // namespace quiz
