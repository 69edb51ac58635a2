/*
 * Turns an entry's mood text into its look, falling back to the None mood when the text can't be
 * parsed, and loads sprites for the statistics views.
 */
#include "diary/statslist/StatsMood.h"

#include "foundation/resources/SpriteLoading.h"

namespace diary::StatsMood {

const DiaryEmotionData* LookOf(const DiaryEmotionList& list, const std::string& emote) {
    auto state = ParseDiaryEmoticonState(emote);
    return list.Find(state.value_or(DiaryEmoticonState::None));
}

void LoadSprite(platform::ui::Image& image, const std::string& key) { foundation::LoadSpriteInto(image, key, "Stats"); }

} // namespace diary::StatsMood
