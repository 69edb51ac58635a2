#pragma once

#include "platform/net/Bytes.h"
#include "platform/net/ZipLimits.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::net {

class ZipError : public std::runtime_error {
public:
    explicit ZipError(const std::string& message) : std::runtime_error(message) {}
};

// Unpacks a zip archive held in memory into a folder, with libzip. Entry names are read as
// UTF-8. An entry is written only inside the folder: absolute names and names whose ".." lead
// out are skipped, and so are link entries; nothing is ever written through a link. The archive
// is unpacked into a fresh temporary folder beside the target, which is renamed to the target
// only when every entry succeeded, so a broken package never stays; an archive with no file
// entries leaves no folder. An existing target is replaced.
class ZipExtractor {
public:
    static constexpr std::size_t BUFFER_SIZE = 2048;

    // The names of the entries written as files, as stored in the archive, in archive order.
    // Throws ZipError (unreadable archive, a cap exceeded, a file that cannot be written).
    static std::vector<std::string> Extract(const std::string& folder, const Bytes& data, const ZipLimits& limits = {});
    // Whether an entry name stays inside its folder: relative, no ".." that leads out, no NUL.
    static bool IsSafeEntryName(const std::string& name);
    // Whether bytes open as a zip archive.
    static bool IsReadable(const Bytes& data);
};

} // namespace platform::net
