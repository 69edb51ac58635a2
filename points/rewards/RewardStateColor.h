#pragma once

#include "foundation/theme/Theme.h"
#include "platform/runtime/Color.h"
#include "points/rewards/RewardState.h"

namespace points {

// The one colour of each reward state, on the tile's badge and on the detail's: white text reads
// on every one of them.
constexpr platform::runtime::Color RewardStateColor(RewardState state) {
    switch (state) {
    case RewardState::Expired: return foundation::Theme::TEXT_SECONDARY;
    case RewardState::OutOfStock: return foundation::Theme::DANGER_TEXT;
    case RewardState::Redeemed: return {0x1E / 255.f, 0x7F / 255.f, 0x57 / 255.f, 1};
    case RewardState::ComingSoon: return {0xB2 / 255.f, 0x5E / 255.f, 0x00 / 255.f, 1};
    case RewardState::Normal: break;
    }
    return foundation::Theme::PRIMARY;
}

} // namespace points
