/*
 * Fills one news page: Init starts the picture download and, for an item with a link, sets up the
 * tap. The download and the tap both finish later, so their callbacks hold a Handle and check it
 * before touching the page. A failed download goes to the error factory with a callback that loads
 * the same path again.
 */
#include "help/news/NewsCellView.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/errors/ErrorFactory.h"
#include "platform/net/Url.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace help {

using platform::runtime::Handle;

bool NewsCellView::OpenLink(platform::runtime::Component& from, const std::string& url) {
    std::optional<platform::net::Url> parsed = platform::net::Url::Parse(url);
    if (!parsed || !platform::net::Url::IsHttp(url) || parsed->Host().empty()) {
        platform::runtime::Log::Warning("News link not opened (only http and https pages are): " + url);
        return false;
    }
    return from.GetRuntime().App().OpenURL(url);
}

void NewsCellView::Init(const NewsBean& data) {
    LoadImage(data.Image);
    if (data.LinkOut.empty() || !buttonLinkOut) return;
    // Clearing first keeps a second Init with another link from opening both on one tap.
    buttonLinkOut->RemoveAllListeners();
    Handle<NewsCellView> self(this);
    // The tap comes long after Init returns, so the listener keeps its own copy of the link.
    const std::string link = data.LinkOut;
    buttonLinkOut->AddListener([self, link] {
        if (!self) return;
        // Logged before OpenLink decides, so a link it refuses is counted too.
        foundation::AnalyticManager::Instance().LogEvent("news", "link_out", link);
        OpenLink(*self.Get(), link);
    });
}

void NewsCellView::LoadImage(const std::string& path) {
    if (loadingIndicator) loadingIndicator->SetActive(true);
    Handle<NewsCellView> self(this);
    // Tied to the page: a page closed before its picture arrives drops it.
    foundation::DownloadManager::Instance()
        .GetTexture(path)
        .Subscribe(
            [self](const foundation::DownloadManager::TexturePtr& picture) {
                if (!self) return;
                // Held as a member so the page keeps a share in the texture while its sprite is on
                // show.
                self->texture = picture;
                if (self->newsImage && picture) {
                    self->newsImage->SetSpriteId(picture->SpriteId());
                    // The image takes the picture's own pixel size, replacing the size it was
                    // built with.
                    platform::ui::RectTransform::Of(self->newsImage->GetSceneObject())
                        .SetSizeDelta({static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
                }
                if (self->loadingIndicator) self->loadingIndicator->SetActive(false);
            },
            [self, path](std::exception_ptr error) {
                if (self && self->loadingIndicator) self->loadingIndicator->SetActive(false);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, path] {
                    if (self) self->LoadImage(path);
                });
            })
        .AddTo(*this);
}

} // namespace help
