#pragma once

#include "diary/entries/DiaryEmoticonState.h"
#include "platform/runtime/Color.h"

#include <string>

namespace diary {

// How one mood is shown: its icon's resource key, the localisation key of its name, its colour.
struct DiaryEmotionData {
    DiaryEmoticonState state = DiaryEmoticonState::None;
    std::string emotePath;
    std::string emoteText;
    platform::runtime::Color emoteColor;
};

} // namespace diary
