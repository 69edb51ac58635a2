#pragma once

#include "diary/entries/DiaryEmoticonState.h"
#include "platform/runtime/Component.h"

namespace diary {

// On each mood button of the mood step: the mood it stands for (scene data).
class DiaryEmoticonButtonPod : public platform::runtime::Component {
public:
    DiaryEmoticonState EmoticonState = DiaryEmoticonState::None;
};

} // namespace diary
