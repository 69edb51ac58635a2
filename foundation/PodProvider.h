#pragma once

#include "foundation/BaseProvider.h"
#include "foundation/PodProviderComponent.h"

namespace foundation {

// Makes and holds the pods: PodProvider::Instance().Get<UserPod>().
class PodProvider : public BaseProvider<PodProviderComponent, PodProvider> {};

} // namespace foundation
