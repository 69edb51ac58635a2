#pragma once

#include "diary/entries/DiaryEmotionList.h"

#include <string>

namespace platform::ui {
class Image;
}

namespace diary::StatsMood {

// The look of an entry's mood: the emotion list's entry of the mood its emote names (letter
// case included), or the None entry when the text is no mood; null when the list has neither.
const DiaryEmotionData* LookOf(const DiaryEmotionList& list, const std::string& emote);

// The reason icons' size as drawn; a list cell shows them 1.2 times smaller.
inline constexpr float REASON_ICON_NATIVE = 96;

// Loads the sprite into image; a sprite that fails to load leaves the image as it was.
void LoadSprite(platform::ui::Image& image, const std::string& key);

} // namespace diary::StatsMood
