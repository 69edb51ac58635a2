#pragma once

#include "foundation/providers/BaseProvider.h"
#include "foundation/providers/RepositoryProviderComponent.h"

namespace foundation {

// Makes and holds the repositories: RepositoryProvider::Instance().Get<UserRepository>().
class RepositoryProvider : public BaseProvider<RepositoryProviderComponent, RepositoryProvider> {};

} // namespace foundation
