#pragma once

#include "foundation/providers/BaseProvider.h"
#include "foundation/providers/PodProviderComponent.h"

namespace foundation {

// Makes and holds the pods: PodProvider::Instance().Get<UserPod>().
class PodProvider : public BaseProvider<PodProviderComponent, PodProvider> {};

} // namespace foundation
