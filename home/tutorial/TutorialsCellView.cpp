#include "home/tutorial/TutorialsCellView.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/SpriteAsset.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"

namespace home {

void LoadTutorialPicture(platform::ui::Image& image, const std::string& key) {
    platform::runtime::Handle<platform::ui::Image> target(&image);
    foundation::ResourceManager::Instance()
        .LoadObservable<foundation::SpriteAsset>(key)
        .Subscribe(
            [target](const foundation::SpriteAsset& sprite) {
                if (!target) return;
                target->SetSprite(sprite.path);
            },
            [key](std::exception_ptr) { platform::runtime::Log::Warning("Tutorials: no picture " + key); })
        .AddTo(image.GetSceneObject());
}

void TutorialsCellView::Init(const std::string& iconPath) {
    if (newsImage) {
        LoadTutorialPicture(*newsImage.Get(), iconPath);
    }
}

} // namespace home
