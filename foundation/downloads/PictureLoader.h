#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "foundation/providers/PersistentSingleton.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Disposable.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace platform::ui {
class Image;
}

namespace foundation {

// Pictures named by URLs in backend content, shown in images. Until a picture arrives, and for
// good when it cannot be loaded (a failed download, bytes that are no picture), the image shows
// the plain placeholder. A failure is logged once per URL for the run and raises no dialog: a
// missing picture does not stop the screen, and a retry would only fetch the same body again.
class PictureLoader : public PersistentSingleton<PictureLoader> {
public:
    using TexturePtr = DownloadManager::TexturePtr;
    // loaded: the picture is in place; false: the placeholder stays.
    using Shown = std::function<void(bool loaded)>;
    static constexpr const char* FAILURE_LOG = "Picture not loaded: ";

    // The picture at url into image; held keeps the shown texture alive. shown runs when the
    // load has ended. The caller disposes of the result when it shows another picture or goes,
    // and keeps held (and what shown touches) alive until then. Main thread.
    platform::rx::Disposable Show(const std::string& url, platform::runtime::Handle<platform::ui::Image> image,
                                  TexturePtr& held, Shown shown = {});
    // Made on first use, kept for the run.
    const TexturePtr& Placeholder();

private:
    void Report(const std::string& url, std::exception_ptr error);

    TexturePtr placeholder;
    std::unordered_set<std::string> reported;
};

} // namespace foundation
