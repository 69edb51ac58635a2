#include "platform/backend/AutoId.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace platform::backend {

std::string AutoId::Generate() {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr unsigned ALPHABET_SIZE = sizeof(ALPHABET) - 1;            // 62
    static constexpr unsigned LIMIT = 256 - 256 % ALPHABET_SIZE;              // 248: no modulo bias
    std::string id;
    id.reserve(LENGTH);
    unsigned char buffer[32];
    while (id.size() < static_cast<std::size_t>(LENGTH)) {
        if (RAND_bytes(buffer, sizeof(buffer)) != 1) throw std::runtime_error("Secure random source failed");
        for (unsigned char byte : buffer) {
            if (byte >= LIMIT) continue;
            id += ALPHABET[byte % ALPHABET_SIZE];
            if (id.size() == static_cast<std::size_t>(LENGTH)) break;
        }
    }
    return id;
}

} // namespace platform::backend
