#pragma once

// The accounts world with the foundation's scenes registered, the app at version 1.2.3 and URL
// opening captured, plus the operator's side of remote configuration.

#include "tests/accounts/AccountsFixture.h"

#include "foundation/connection/RemoteConfigService.h"
#include "foundation/startup/AppScenes.h"

#include <fstream>
#include <string>
#include <vector>

class StartupFixture : public accounts::testing::AccountsFixture {
protected:
    StartupFixture() {
        runtime.App().SetVersion("1.2.3");
        runtime.App().SetUrlLauncher([this](const std::string& url) { launched.push_back(url); });
        foundation::AppScenes::Register(runtime);
    }

    // What the operator set, fetched and activated by an earlier start of the app.
    void Activate(const std::string& overrideJson) {
        std::ofstream(folder / "backend" / "remote_config_override.json") << overrideJson;
        foundation::RemoteConfigService().FetchDataAsync().Wait();
    }

    // A start of the app, up to the login scene or a stopping gate's open dialog.
    void Boot() {
        runtime.Scenes().LoadSceneAsync(foundation::AppScenes::BOOT_SCENE);
        runtime.AdvanceMillis(800);
    }

    // The fetch Main starts must be over before a test changes the values under it.
    void WaitForMainsFetch(const accounts::testing::LogLines& log) {
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("Remote data loaded and ready"); }));
    }

    std::vector<std::string> launched;
};
