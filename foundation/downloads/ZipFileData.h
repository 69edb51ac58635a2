#pragma once

#include <string>
#include <utility>
#include <vector>

namespace foundation {

// A package on disk: its folder's name under the data folder and its page images in page order,
// relative to that folder.
class ZipFileData {
public:
    ZipFileData() = default;
    ZipFileData(std::string fileName, std::vector<std::string> fileList)
        : fileName(std::move(fileName)), fileNameInZipList(std::move(fileList)) {}

    std::string fileName;
    std::vector<std::string> fileNameInZipList;
};

} // namespace foundation
