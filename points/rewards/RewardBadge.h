#pragma once

#include "platform/runtime/Color.h"

#include <string>

namespace points {

// A tile's status badge: its word and its colour.
struct RewardBadge {
    std::string text;
    platform::runtime::Color color;
};

} // namespace points
