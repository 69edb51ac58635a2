#pragma once

#include "foundation/providers/Singleton.h"
#include "foundation/resources/IAssetCatalogue.h"

#include <memory>
#include <mutex>

namespace foundation {

// Holds the catalogue the app loads from: the assets folder unless another is installed (tests
// install fakes).
class AssetCatalogue : public Singleton<AssetCatalogue> {
public:
    AssetCatalogue() = default;

    IAssetCatalogue& Get();
    // Replaces the catalogue; null puts the default back. Returns the one replaced.
    std::unique_ptr<IAssetCatalogue> Install(std::unique_ptr<IAssetCatalogue> catalogue);

private:
    std::mutex mutex;
    std::unique_ptr<IAssetCatalogue> catalogue;
};

} // namespace foundation
