#pragma once

#include "foundation/text/EnumName.h"

#include <string>

namespace diary {

// The step of the mood entry that is shown.
enum class DiaryMoodState {
    Close = 0,
    DiaryEmoticonPanel = 1,
    DiaryNotePanel = 2,
    DiaryThankYouPanel = 3,
};

inline constexpr foundation::EnumName<DiaryMoodState, 4> DIARY_MOOD_STATE_NAMES({"Close", "DiaryEmoticonPanel",
                                                                     "DiaryNotePanel", "DiaryThankYouPanel"});

inline std::string ToString(DiaryMoodState state) {
    return std::string(DIARY_MOOD_STATE_NAMES.Of(state));
}

} // namespace diary
