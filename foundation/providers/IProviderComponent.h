#pragma once

namespace foundation {

// Everything a provider makes. Ping has no behaviour and no caller; overriding it marks a class
// as meant for its provider.
class IProviderComponent {
public:
    virtual ~IProviderComponent() = default;
    virtual void Ping() = 0;
};

} // namespace foundation
