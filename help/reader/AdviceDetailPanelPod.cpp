/*
 * Turns the selected article into an AdviceDetailBean: parsed colours, all wave pictures, the
 * paths of all page pictures, and only the first pages decoded. LoadData zips two package
 * downloads, one mapped by DownloadTextures, the other by PicturePaths, and PicturesAround decodes
 * from those paths. The reader calls PicturesAround again as pages turn, passing the pictures it
 * already holds.
 */
#include "help/reader/AdviceDetailPanelPod.h"

#include "foundation/errors/FileNotFoundException.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advicecontent/HtmlColorUtil.h"
#include "platform/rx/Combinators.h"
#include "platform/rx/Factories.h"

#include <filesystem>
#include <stdexcept>

namespace help {

using platform::rx::Observable;

AdviceDetailPanelPod::AdviceDetailPanelPod() : advicePanelPod(&foundation::PodProvider::Instance().Get<AdvicePanelPod>()) {}

Observable<AdviceDetailBean> AdviceDetailPanelPod::LoadData() {
    AdviceDetailPanelPod* self = this;
    // Defer reads the selection at subscription, so a retry loads the article selected at that
    // moment. The raw pointer requires this pod to outlive the subscription.
    return platform::rx::Defer<AdviceDetailBean>([self]() -> Observable<AdviceDetailBean> {
        const std::optional<AdviceBean>& article = self->advicePanelPod->GetCurrentSelectAdvice();
        if (!article) return platform::rx::Throw<AdviceDetailBean>(std::runtime_error("No advice article is selected"));
        // Copied out of the article here, so the list no longer depends on the selection while the
        // downloads run.
        std::vector<platform::runtime::Color> colors = ParseColorList(article->bgColorList);
        return platform::rx::Zip(self->DownloadTexturesFromZip(article->backgroundImageList),
                                 self->PicturePathsFromZip(article->foregroundImageList),
                                 [colors](const TextureList& backgrounds, const std::vector<std::string>& pages) {
                                     // The reader shows at least one page.
                                     if (pages.empty()) throw std::runtime_error("The article's page package holds no page");
                                     // Nothing is held yet, so page 1 and its neighbour are read
                                     // from disk: of five pages, 1 and 2 come decoded and 3 to 5
                                     // are nullptr.
                                     return AdviceDetailBean{colors, backgrounds, PicturesAround(pages, 1, {}), pages};
                                 });
    });
}

std::vector<platform::runtime::Color> AdviceDetailPanelPod::ParseColorList(const std::vector<std::string>& colorList) {
    std::vector<platform::runtime::Color> colors;
    colors.reserve(colorList.size());
    // Dropping an unreadable text would shift the later colours onto the wrong pages.
    for (const std::string& text : colorList) colors.push_back(HtmlColorUtil::TryParse(text).value_or(NO_COLOR));
    return colors;
}

Observable<AdviceDetailPanelPod::TextureList> AdviceDetailPanelPod::DownloadTexturesFromZip(const std::string& path) {
    AdviceDetailPanelPod* self = this;
    // A URL that is no URL throws at the call: inside Defer it fails the stream instead.
    return platform::rx::Defer<TextureList>([self, path] {
        return foundation::DownloadManager::Instance().DownloadZipFile(path).Select(
            [self](const foundation::ZipFileData& zipData) { return self->DownloadTextures(zipData); });
    });
}

Observable<std::vector<std::string>> AdviceDetailPanelPod::PicturePathsFromZip(const std::string& path) {
    // Only paths come out of this stream; decoding is left to PicturesAround, unlike the wave
    // package, whose pictures are all decoded at once.
    return platform::rx::Defer<std::vector<std::string>>([path] {
        return foundation::DownloadManager::Instance().DownloadZipFile(path).Select(
            [](const foundation::ZipFileData& zipData) { return PicturePaths(zipData); });
    });
}

std::vector<std::string> AdviceDetailPanelPod::PicturePaths(const foundation::ZipFileData& zipData) {
    const std::filesystem::path folder = std::filesystem::path(foundation::DownloadManager::Instance().DataFolder()) / zipData.fileName;
    std::vector<std::string> paths;
    paths.reserve(zipData.fileNameInZipList.size());
    for (const std::string& name : zipData.fileNameInZipList) {
        std::string path = (folder / name).string();
        std::error_code ec;
        // The error_code overload does not throw, so a path that cannot be examined counts as
        // missing too. Checking every file here makes a lost page fail the load rather than a
        // later swipe.
        if (!std::filesystem::is_regular_file(path, ec)) throw foundation::FileNotFoundException(path);
        paths.push_back(std::move(path));
    }
    return paths;
}

AdviceDetailPanelPod::TextureList AdviceDetailPanelPod::PicturesAround(const std::vector<std::string>& paths, int currentPage,
                                                                       const TextureList& held) {
    // Starts as all nullptr, one place per path, so an index means the same page in the paths and
    // in the pictures.
    TextureList pictures(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        const int page = static_cast<int>(i) + 1;
        // With page 4 of 6 shown, pages 3, 4 and 5 pass, at indices 2 to 4. At either end the
        // window is just shorter.
        if (page < currentPage - PAGES_KEPT_AROUND || page > currentPage + PAGES_KEPT_AROUND) continue;
        // A held picture is reused without reading its file again. Held pictures outside the
        // window are not carried over, so they go when the caller replaces its old list.
        pictures[i] = i < held.size() && held[i] ? held[i] : foundation::DownloadManager::Instance().LoadTextureFile(paths[i]);
    }
    return pictures;
}

AdviceDetailPanelPod::TextureList AdviceDetailPanelPod::DownloadTextures(const foundation::ZipFileData& zipData) {
    foundation::DownloadManager& downloads = foundation::DownloadManager::Instance();
    const std::filesystem::path folder = std::filesystem::path(downloads.DataFolder()) / zipData.fileName;
    TextureList textures;
    textures.reserve(zipData.fileNameInZipList.size());
    // One unreadable file ends the whole list, and through the Select in DownloadTexturesFromZip
    // the stream fails.
    for (const std::string& name : zipData.fileNameInZipList) textures.push_back(downloads.LoadTextureFile((folder / name).string()));
    return textures;
}

} // namespace help
