/*
 * Loads a sprite by key and sets its file on a UI image, with the subscription attached to the
 * image's scene object.
 */
#include "foundation/resources/SpriteLoading.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/SpriteAsset.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"

namespace foundation {

void LoadSpriteInto(platform::ui::Image& image, const std::string& key, const std::string& who) {
    // The image may be destroyed while the load runs, so the callback tests a handle instead of
    // using a captured reference.
    platform::runtime::Handle<platform::ui::Image> target(&image);
    ResourceManager::Instance()
        .LoadObservable<SpriteAsset>(key)
        .Subscribe(
            [target](const SpriteAsset& sprite) {
                if (target) target->SetSprite(sprite.path);
            },
            [key, who](std::exception_ptr) { platform::runtime::Log::Warning(who + ": no picture " + key); })
        .AddTo(image.GetSceneObject());
}

} // namespace foundation
