#include "platform/social/SigningKey.h"

#include "platform/runtime/Log.h"
#include "platform/social/Crypto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::social {

namespace {

// The key, or nullopt with the reason in why.
std::optional<std::string> TryReadKey(const std::filesystem::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "it cannot be read";
        return std::nullopt;
    }
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (key.size() != SigningKey::LENGTH) {
        why = "it holds " + std::to_string(key.size()) + " bytes, not " + std::to_string(SigningKey::LENGTH);
        return std::nullopt;
    }
    return key;
}

std::string ReadKey(const std::filesystem::path& path) {
    std::string why;
    auto key = TryReadKey(path, why);
    if (!key) throw std::runtime_error("signing key " + path.string() + " is unusable: " + why);
    return *key;
}

void WriteAll(int fd, const std::string& bytes, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write signing key " + path.string() + ": " + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string SigningKey::LoadOrCreate(const std::filesystem::path& folder, const std::string& name) {
    if (std::filesystem::create_directories(folder)) {
        // A folder made here holds secrets only: owner access alone.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    }
    const auto path = folder / (name + ".key");
    if (std::filesystem::exists(path)) {
        std::string why;
        if (auto key = TryReadKey(path, why)) return *key;
        // A damaged stand-in key only ends the sign-ins signed with it; it must not stop the app.
        runtime::Log::Error("The signing key " + path.string() + " is unusable (" + why + "); a new one is made.");
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) throw std::runtime_error("cannot replace signing key " + path.string() + ": " + error.message());
    }

    // Write a private temporary file completely, then link it into place: link fails when
    // another process got there first, and a reader never sees a half-written key.
    const auto temp = folder / (name + ".key." + Crypto::Hex(Crypto::RandomBytes(6)) + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create signing key " + temp.string() + ": " + std::strerror(errno));
    try {
        WriteAll(fd, Crypto::RandomBytes(LENGTH), temp);
        if (::fsync(fd) != 0) throw std::runtime_error("cannot sync signing key " + temp.string());
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    int linked = ::link(temp.c_str(), path.c_str());
    int linkError = errno;
    ::unlink(temp.c_str());
    if (linked != 0 && linkError != EEXIST) {
        throw std::runtime_error("cannot store signing key " + path.string() + ": " + std::strerror(linkError));
    }
    return ReadKey(path);
}

} // namespace platform::social
