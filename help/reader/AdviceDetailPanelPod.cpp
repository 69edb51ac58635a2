#include "help/reader/AdviceDetailPanelPod.h"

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
    return platform::rx::Defer<AdviceDetailBean>([self]() -> Observable<AdviceDetailBean> {
        const std::optional<AdviceBean>& article = self->advicePanelPod->GetCurrentSelectAdvice();
        if (!article) return platform::rx::Throw<AdviceDetailBean>(std::runtime_error("No advice article is selected"));
        std::vector<platform::runtime::Color> colors = ParseColorList(article->bgColorList);
        return platform::rx::Zip(self->DownloadTexturesFromZip(article->backgroundImageList),
                                 self->DownloadTexturesFromZip(article->foregroundImageList),
                                 [colors](const TextureList& backgrounds, const TextureList& pages) {
                                     // The reader shows at least one page.
                                     if (pages.empty()) throw std::runtime_error("The article's page package holds no page");
                                     return AdviceDetailBean{colors, backgrounds, pages};
                                 });
    });
}

std::vector<platform::runtime::Color> AdviceDetailPanelPod::ParseColorList(const std::vector<std::string>& colorList) {
    std::vector<platform::runtime::Color> colors;
    colors.reserve(colorList.size());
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

AdviceDetailPanelPod::TextureList AdviceDetailPanelPod::DownloadTextures(const foundation::ZipFileData& zipData) {
    foundation::DownloadManager& downloads = foundation::DownloadManager::Instance();
    const std::filesystem::path folder = std::filesystem::path(downloads.DataFolder()) / zipData.fileName;
    TextureList textures;
    textures.reserve(zipData.fileNameInZipList.size());
    for (const std::string& name : zipData.fileNameInZipList) textures.push_back(downloads.LoadTextureFile((folder / name).string()));
    return textures;
}

} // namespace help
