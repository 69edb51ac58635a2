#include "app/AppStartup.h"

#include "accounts/record/AccountsHooks.h"
#include "accounts/social/AppleSignInSwitch.h"
#include "app/DamagedStoreStart.h"
#include "backend/EmbeddedBackend.h"
#include "backend/store/DamagedStoreError.h"
#include "foundation/downloads/DownloadManager.h"
#include "foundation/localisation/LocalizationPackage.h"
#include "foundation/startup/AppScenes.h"
#include "home/scene/HomeHooks.h"
#include "platform/backend/Backend.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Runtime.h"
#include "points/award/PointsHooks.h"

#include <filesystem>
#include <memory>

namespace app {

void AppStartup::Prepare(platform::runtime::Runtime& runtime) {
    const std::filesystem::path data = runtime.App().DataFolder();

    // Kept for the process: every preference write of the run goes through it.
    static std::unique_ptr<platform::prefs::Preferences> preferences;
    if (!preferences) {
        preferences = platform::prefs::Preferences::Open(data / "prefs");
        platform::prefs::Preferences::SetDefault(preferences.get());
    }

    if (!platform::backend::Backend::IsInstalled()) {
        backend::EmbeddedBackendOptions options;
        options.dataFolder = data / "backend";
        // The app's assets sit beside the localisation tables.
        options.seedFolder = foundation::LocalizationPackage::DefaultFolder().parent_path() / "seed";
        try {
            platform::backend::Backend::Install(std::make_unique<backend::EmbeddedBackend>(options));
        } catch (const backend::store::DamagedStoreError& damaged) {
            // Nothing may write to it: no backend, and a boot scene that only tells.
            DamagedStoreStart::Register(runtime, damaged);
            return;
        }
    }

    // Seed pictures ship with the app; downloads and unpacked packages live in the data folder.
    const std::filesystem::path assets = foundation::LocalizationPackage::DefaultFolder().parent_path();
    foundation::DownloadManager& downloads = foundation::DownloadManager::Instance();
    downloads.SetLocalAssetFolder((assets / "seed" / "images").string());
    downloads.SetDataFolder(data.string());

    // The lower layers reach the user record, the points and the home screen through these.
    accounts::AccountsHooks::Install();
    points::PointsHooks::Install();
    home::HomeHooks::Install();
    accounts::AppleSignInSwitch::Apply();

    foundation::AppScenes::Register(runtime);
}

} // namespace app
