// The switch a person turns Apple sign-in on with: a key of the remote configuration, off as
// shipped, on once the operator's override says so and a start has fetched it.

#include "SocialSignInFixture.h"

#include "accounts/social/AppleSignInSwitch.h"
#include "foundation/connection/RemoteConfigService.h"

#include <fstream>

namespace accounts::testing {
namespace {

using platform::social::AppleSignInSupport;

class AppleSignInSwitchTest : public SocialSignInFixture {
protected:
    // What a start does: fetch and activate, then read the switch.
    void Start() {
        foundation::RemoteConfigService().FetchDataAsync().Wait();
        AppleSignInSwitch::Apply();
    }
    void Override(const std::string& json) { std::ofstream(folder / "backend" / "remote_config_override.json") << json; }
};

TEST_F(AppleSignInSwitchTest, TheRemoteConfigurationTurnsAppleSignInOnAndOff) {
    Start();
    EXPECT_FALSE(AppleSignInSupport::IsCurrentPlatformSupported()) << "off as shipped";

    Override(R"({"is_apple_sign_in_enabled": true})");
    Start();
    EXPECT_TRUE(AppleSignInSupport::IsCurrentPlatformSupported());
    EXPECT_NE(Apple().GetIAppleAuth(), nullptr) << "the login scene's Apple sign-in has its manager";

    Override(R"({"is_apple_sign_in_enabled": "false"})");
    Start();
    EXPECT_FALSE(AppleSignInSupport::IsCurrentPlatformSupported());
}

} // namespace
} // namespace accounts::testing
