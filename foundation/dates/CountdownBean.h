#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace foundation {

// A running countdown shared between its owner, which ticks it, and the view that shows it.
// No logic of its own: the owner lowers CurrentTime once a second and raises OnComplete.
class CountdownBean {
public:
    explicit CountdownBean(int current) : CurrentTime(current) {}

    platform::rx::ReactiveProperty<int> CurrentTime;
    platform::rx::Subject<platform::rx::Unit> OnComplete;
};

} // namespace foundation
