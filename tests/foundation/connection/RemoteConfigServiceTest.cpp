/*
 * Fetches remote config values from the fixture's embedded backend and reads them through the
 * service. An override file changes what the backend serves and an injected fault makes a fetch
 * fail; until a fetch succeeds, reads keep giving the values activated last.
 */
#include "FoundationFixture.h"

#include "foundation/connection/RemoteConfigService.h"

#include <fstream>

using foundation::RemoteConfigService;

namespace {
class RemoteConfigServiceTest : public BackendFixture {
protected:
    void SetOverride(const std::string& json) {
        std::ofstream(data.path / "backend" / "remote_config_override.json") << json;
    }
    RemoteConfigService service;
};
} // namespace

TEST_F(RemoteConfigServiceTest, ASuccessfulFetchIsActivatedAndAFailedOneLeavesTheLastValuesInForce) {
    EXPECT_EQ(service.GetString("store_url"), "") << "nothing is active before the first fetch";
    {
        LogCapture log;
        service.FetchDataAsync().Wait();
        EXPECT_EQ(log.Count("Fetch completed successfully!"), 1u);
        EXPECT_EQ(log.Count("Remote data loaded and ready (last fetch time "), 1u);
    }
    EXPECT_EQ(service.GetString("store_url"), "https://example.org/kind-companion/download");
    EXPECT_FALSE(service.GetBool("is_server_maintenance"));
    EXPECT_EQ(service.GetString("no_such_key"), "");

    // The new value is in place before the failing fetch, so a flag that still reads false shows
    // that the failure activated nothing. The same file takes effect at the next fetch, once the
    // fault is cleared.
    SetOverride(R"({"is_server_maintenance": "true"})");
    embedded->Faults().Set("remoteConfig", {std::chrono::milliseconds(0), 14, "offline"});
    {
        LogCapture log;
        service.FetchDataAsync().Wait();
        EXPECT_EQ(log.Count("Fetch encountered an error."), 1u);
        EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1u);
    }
    EXPECT_FALSE(service.GetBool("is_server_maintenance"));
    EXPECT_EQ(service.GetString("store_url"), "https://example.org/kind-companion/download");

    embedded->Faults().ClearAll();
    service.FetchDataAsync().Wait();
    EXPECT_TRUE(service.GetBool("is_server_maintenance"));
}
