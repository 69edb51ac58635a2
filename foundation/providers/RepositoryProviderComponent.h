#pragma once

#include "foundation/providers/BaseProviderComponent.h"

namespace foundation {

// Base of every repository that RepositoryProvider makes.
class RepositoryProviderComponent : public BaseProviderComponent<RepositoryProviderComponent> {
public:
    RepositoryProviderComponent() = default;
};

} // namespace foundation
