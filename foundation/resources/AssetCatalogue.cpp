/*
 * Guards one replaceable catalogue with a mutex and builds the folder default when Get finds none.
 */
#include "foundation/resources/AssetCatalogue.h"

#include "foundation/resources/FolderAssetCatalogue.h"

#ifndef APP_ASSETS_DIR
#define APP_ASSETS_DIR "assets"
#endif

namespace foundation {

IAssetCatalogue& AssetCatalogue::Get() {
    std::lock_guard guard(mutex);
    if (!catalogue) {
        catalogue = std::make_unique<FolderAssetCatalogue>(APP_ASSETS_DIR);
    }
    return *catalogue;
}

std::unique_ptr<IAssetCatalogue> AssetCatalogue::Install(std::unique_ptr<IAssetCatalogue> replacement) {
    std::lock_guard guard(mutex);
    std::swap(catalogue, replacement);
    // After the swap this holds the previous catalogue, or null; references Get gave to it die
    // with it.
    return replacement;
}

} // namespace foundation
