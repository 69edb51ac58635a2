#pragma once

namespace platform::social {

// Transferred: the Apple ID was moved to another developer team; the app's credential no longer
// stands for it.
enum class AppleCredentialState { Authorized, Revoked, NotFound, Transferred };

} // namespace platform::social
