#pragma once

#include "diary/entries/DiaryEmotionData.h"

#include <string_view>
#include <vector>

namespace diary {

// The moods the app shows, one entry each (a data asset; which moods and their looks are data).
class DiaryEmotionList {
public:
    // The first entry of that mood, or null.
    const DiaryEmotionData* Find(DiaryEmoticonState state) const;
    // The first entry whose mood has exactly that member name, or null.
    const DiaryEmotionData* Find(std::string_view stateName) const;

    std::vector<DiaryEmotionData> DiaryEmotionDataList;
};

} // namespace diary
