/*
 * Unpacks an archive through ZipExtractor and logs the target folder.
 */
#include "foundation/downloads/ZipFile.h"

#include "platform/net/ZipExtractor.h"
#include "platform/runtime/Log.h"

namespace foundation {

std::vector<std::string> ZipFile::UnZip(const std::string& filePath, const platform::net::Bytes& data) {
    std::vector<std::string> names = platform::net::ZipExtractor::Extract(filePath, data);
    // An archive that yields no files is not logged, and its empty list is returned.
    if (!names.empty()) {
        platform::runtime::Log::Info("Create directory: " + filePath);
    }
    return names;
}

} // namespace foundation
