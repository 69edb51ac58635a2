#pragma once

#include "foundation/providers/BaseProviderComponent.h"

namespace foundation {

// Base of every pod that PodProvider makes.
class PodProviderComponent : public BaseProviderComponent<PodProviderComponent> {
public:
    PodProviderComponent() = default;
};

} // namespace foundation
