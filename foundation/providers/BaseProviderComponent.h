#pragma once

#include "foundation/providers/IProviderComponent.h"

namespace foundation {

// Base of one provider's family of objects; T is the family's own base class.
template <class T> class BaseProviderComponent : public IProviderComponent {
public:
    void Ping() override = 0;
};

} // namespace foundation
