#pragma once

#include "platform/net/Bytes.h"

#include <string>
#include <vector>

namespace foundation {

class ZipFile {
public:
    // Unpacks the archive into filePath (only inside it; links skipped; sizes capped; all or
    // nothing) and returns the names of the entries written as files, in archive order.
    // Throws platform::net::ZipError.
    static std::vector<std::string> UnZip(const std::string& filePath, const platform::net::Bytes& data);
};

} // namespace foundation
