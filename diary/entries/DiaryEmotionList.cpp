/*
 * Builds the fixed table of mood looks from the enum's member names and searches it in list order.
 */
#include "diary/entries/DiaryEmotionList.h"

#include <cctype>

namespace diary {

namespace {
constexpr platform::runtime::Color Rgb(unsigned hex) {
    // Each channel is shifted down, masked to 0-255 and scaled to 0-1: 0xFF8A3D gives 255, 138 and
    // 61, so about 1, 0.54 and 0.24, with full opacity.
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, 1};
}

DiaryEmotionData Mood(DiaryEmoticonState state, unsigned colour) {
    std::string name = ToString(state);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Resource and text keys come from the lower-cased member name, so Sad gives
    // "sprites/mood/sad.png"; renaming a member changes both keys.
    return {state, "sprites/mood/" + name + ".png", "diary_emotion_" + name, Rgb(colour)};
}
} // namespace

const DiaryEmotionList& DiaryEmotionList::Asset() {
    using S = DiaryEmoticonState;
    // None has no entry, so Find answers null for it.
    static const DiaryEmotionList list{{
        Mood(S::Happy, 0xFFC83D), Mood(S::Exciting, 0xFF8A3D), Mood(S::Normal, 0x8FD3A8),
        Mood(S::Stress, 0xF26D6D), Mood(S::Nervous, 0xB58CFF), Mood(S::Bored, 0x9AA5B1),
        Mood(S::Sad, 0x5B8DEF), Mood(S::Angry, 0xE0433B), Mood(S::Proud, 0xF5A3C7),
        Mood(S::Disappoint, 0x7C6FB0), Mood(S::Lonely, 0x4FB3BF), Mood(S::Confused, 0xC28B5A),
    }};
    return list;
}

const DiaryEmotionData* DiaryEmotionList::Find(DiaryEmoticonState state) const {
    for (const DiaryEmotionData& data : DiaryEmotionDataList) {
        if (data.state == state) {
            return &data;
        }
    }
    return nullptr;
}

const DiaryEmotionData* DiaryEmotionList::Find(std::string_view stateName) const {
    auto state = ParseDiaryEmoticonState(stateName);
    return state ? Find(*state) : nullptr;
}

} // namespace diary
