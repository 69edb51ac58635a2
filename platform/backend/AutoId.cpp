#include "platform/backend/AutoId.h"

#include <openssl/rand.h>
#include <unistd.h>

#include <stdexcept>

namespace platform::backend {

namespace {

// Secure random bytes drawn a block at a time: one source call per id costs more than the rest of
// a document write's encoding. A forked child never reuses its parent's bytes.
class RandomPool {
public:
    // Once per id: a process id read per byte would cost more than the source call saved.
    void StartId() {
        if (owner != ::getpid()) Refill();
    }
    unsigned char Next() {
        if (at == sizeof(bytes)) Refill();
        return bytes[at++];
    }

private:
    void Refill() {
        if (RAND_bytes(bytes, sizeof(bytes)) != 1) throw std::runtime_error("Secure random source failed");
        owner = ::getpid();
        at = 0;
    }

    unsigned char bytes[512];
    std::size_t at = sizeof(bytes);
    pid_t owner = 0;
};

} // namespace

std::string AutoId::Generate() {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr unsigned ALPHABET_SIZE = sizeof(ALPHABET) - 1;            // 62
    static constexpr unsigned LIMIT = 256 - 256 % ALPHABET_SIZE;              // 248: no modulo bias
    thread_local RandomPool pool;
    std::string id;
    id.reserve(LENGTH);
    pool.StartId();
    while (id.size() < static_cast<std::size_t>(LENGTH)) {
        unsigned char byte = pool.Next();
        if (byte < LIMIT) id += ALPHABET[byte % ALPHABET_SIZE];
    }
    return id;
}

} // namespace platform::backend
