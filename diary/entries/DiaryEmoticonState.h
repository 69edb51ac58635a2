#pragma once

#include "foundation/text/EnumName.h"

#include <optional>
#include <string>
#include <string_view>

namespace diary {

// The moods, stored and sent by member name.
enum class DiaryEmoticonState {
    None = 0,
    Happy = 1,
    Exciting = 2,
    Normal = 3,
    Stress = 4,
    Nervous = 5,
    Bored = 6,
    Sad = 7,
    Angry = 8,
    Proud = 9,
    Disappoint = 10,
    Lonely = 11,
    Confused = 12,
};

inline constexpr foundation::EnumName<DiaryEmoticonState, 13>
    DIARY_EMOTICON_STATE_NAMES({"None", "Happy", "Exciting", "Normal", "Stress", "Nervous", "Bored", "Sad",
                                "Angry", "Proud", "Disappoint", "Lonely", "Confused"});

inline std::string ToString(DiaryEmoticonState state) {
    return std::string(DIARY_EMOTICON_STATE_NAMES.Of(state));
}
inline std::optional<DiaryEmoticonState> ParseDiaryEmoticonState(std::string_view name) {
    return DIARY_EMOTICON_STATE_NAMES.Parse(name);
}
// A value above Normal counts as a bad mood (Proud included, by that rule).
inline constexpr bool IsBadMood(DiaryEmoticonState state) {
    return static_cast<int>(state) > static_cast<int>(DiaryEmoticonState::Normal);
}

} // namespace diary
