#include "diary/entries/DiaryEmotionList.h"

namespace diary {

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
