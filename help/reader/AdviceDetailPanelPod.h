#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "foundation/downloads/ZipFileData.h"
#include "help/reader/AdviceDetailBean.h"
#include "platform/runtime/Color.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace help {

class AdvicePanelPod;

// Loads the selected article for the reader: its colours and its two image packages, each
// downloaded and unpacked once into the data folder and read from there afterwards.
class AdviceDetailPanelPod {
public:
    using TextureList = std::vector<foundation::DownloadManager::TexturePtr>;
    // The colour of a page whose colour text does not parse, and of an article without colours.
    static constexpr platform::runtime::Color NO_COLOR = {0xEA / 255.f, 0xF4 / 255.f, 0xFF / 255.f, 1};
    // Pages kept decoded on either side of the shown one: enough for a drag to show its neighbour.
    static constexpr int PAGES_KEPT_AROUND = 1;

    AdviceDetailPanelPod();

    // At each subscription, for AdvicePanelPod's article: both packages at once; one bean when
    // both are in. Fails when no article is selected, either package fails (download,
    // unpacking, page order, a picture file) or the pages' package holds no page.
    platform::rx::Observable<AdviceDetailBean> LoadData();
    // Same length and order; a text that does not parse keeps its place with NO_COLOR.
    static std::vector<platform::runtime::Color> ParseColorList(const std::vector<std::string>& colorList);
    platform::rx::Observable<TextureList> DownloadTexturesFromZip(const std::string& path);
    // The package's files in its order, from the data folder. Throws what reading a file throws.
    TextureList DownloadTextures(const foundation::ZipFileData& zipData);
    // The package's file paths in its order; throws FileNotFoundException for a missing one.
    static std::vector<std::string> PicturePaths(const foundation::ZipFileData& zipData);
    platform::rx::Observable<std::vector<std::string>> PicturePathsFromZip(const std::string& path);
    // The page pictures with `currentPage` (1-based) shown: decoded within PAGES_KEPT_AROUND of it
    // (those in `held` reused), nullptr elsewhere. Throws what reading a picture file throws.
    static TextureList PicturesAround(const std::vector<std::string>& paths, int currentPage, const TextureList& held);

    AdvicePanelPod* advicePanelPod = nullptr;
};

} // namespace help
