#pragma once

#include "diary/entries/DiaryEmoticonState.h"

#include <string>

namespace diary {

// One icon of the note step's header, for one mood (scene data).
struct EmoticonIconDict {
    std::string icon; // the sprite's file
    DiaryEmoticonState emoticonState = DiaryEmoticonState::None;
};

} // namespace diary
