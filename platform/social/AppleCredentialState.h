#pragma once

namespace platform::social {

enum class AppleCredentialState { Authorized, Revoked, NotFound };

} // namespace platform::social
