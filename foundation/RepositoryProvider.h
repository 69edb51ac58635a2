#pragma once

#include "foundation/BaseProvider.h"
#include "foundation/RepositoryProviderComponent.h"

namespace foundation {

// Makes and holds the repositories: RepositoryProvider::Instance().Get<UserRepository>().
class RepositoryProvider : public BaseProvider<RepositoryProviderComponent, RepositoryProvider> {};

} // namespace foundation
