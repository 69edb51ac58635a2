#pragma once

#include "diary/entries/DiaryEmotionData.h"

#include <string_view>
#include <vector>

namespace diary {

// The moods the app shows, one entry each (a data asset; which moods and their looks are data).
class DiaryEmotionList {
public:
    // The app's list: the twelve moods the entry screen offers, Happy to Confused, each with its
    // icon "sprites/mood/<name>.png", its name key "diary_emotion_<name>" and its colour.
    static const DiaryEmotionList& Asset();

    // The first entry of that mood, or null.
    const DiaryEmotionData* Find(DiaryEmoticonState state) const;
    // The first entry whose mood has exactly that member name, or null.
    const DiaryEmotionData* Find(std::string_view stateName) const;

    std::vector<DiaryEmotionData> DiaryEmotionDataList;
};

} // namespace diary
