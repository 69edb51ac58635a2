#include "diary/statslist/StatsMood.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/SpriteAsset.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"

namespace diary::StatsMood {

const DiaryEmotionData* LookOf(const DiaryEmotionList& list, const std::string& emote) {
    auto state = ParseDiaryEmoticonState(emote);
    return list.Find(state.value_or(DiaryEmoticonState::None));
}

void LoadSprite(platform::ui::Image& image, const std::string& key) {
    platform::runtime::Handle<platform::ui::Image> target(&image);
    foundation::ResourceManager::Instance()
        .LoadObservable<foundation::SpriteAsset>(key)
        .Subscribe(
            [target](const foundation::SpriteAsset& sprite) {
                if (!target) return;
                target->SetSprite(sprite.path);
            },
            [key](std::exception_ptr) { platform::runtime::Log::Warning("Stats: no picture " + key); })
        .AddTo(image.GetSceneObject());
}

} // namespace diary::StatsMood
