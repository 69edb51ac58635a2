#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Color.h"

#include <vector>

namespace help {

// One loaded article: a colour per page (page 1 first), the wave pictures and the page
// pictures, both in package order; there are as many pages as page pictures.
class AdviceDetailBean {
public:
    std::vector<platform::runtime::Color> backgroundColorList;
    std::vector<foundation::DownloadManager::TexturePtr> backgroundSpriteList;
    std::vector<foundation::DownloadManager::TexturePtr> foregroundSpriteList;
};

} // namespace help
