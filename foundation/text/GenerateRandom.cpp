#include "foundation/text/GenerateRandom.h"

#include "platform/social/Nonce.h"

namespace foundation {

static_assert(std::string_view(GenerateRandom::ALPHABET) == platform::social::Nonce::ALPHABET);

// The platform's sign-in layer already draws nonces exactly this way; one implementation only.
std::string GenerateRandom::GenerateRandomString(int length) { return platform::social::Nonce::GenerateRandomString(length); }

std::string GenerateRandom::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return platform::social::Nonce::Sha256FromRawNonce(rawNonce);
}

} // namespace foundation
