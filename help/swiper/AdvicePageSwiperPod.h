#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace help {

// The swiper's page (1-based), page count and whether a drag may start; made by the swiper.
class AdvicePageSwiperPod {
public:
    void SetValueCurrentPage(int value) { CurrentPage.SetValue(value); }
    void SetValueTotalPage(int value) { TotalPage.SetValue(value); }
    void SetValueIsCanDrag(bool value) { IsCanDrag.SetValue(value); }

    platform::rx::ReactiveProperty<int> CurrentPage{1};
    platform::rx::ReactiveProperty<int> TotalPage{1};
    platform::rx::ReactiveProperty<bool> IsCanDrag{true};
};

} // namespace help
