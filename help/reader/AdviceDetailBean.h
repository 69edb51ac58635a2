#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Color.h"

#include <string>
#include <vector>

namespace help {

// One loaded article: a colour per page (page 1 first), the wave pictures and the page
// pictures, both in package order; there are as many pages as page files. Page pictures are
// large, so only those near page 1 come decoded; the others are nullptr until needed.
class AdviceDetailBean {
public:
    std::vector<platform::runtime::Color> backgroundColorList;
    std::vector<foundation::DownloadManager::TexturePtr> backgroundSpriteList;
    std::vector<foundation::DownloadManager::TexturePtr> foregroundSpriteList;
    std::vector<std::string> foregroundPathList;
};

} // namespace help
