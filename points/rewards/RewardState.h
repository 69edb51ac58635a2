#pragma once

namespace points {

// A reward's state for this user; only Normal allows a redeem.
enum class RewardState {
    Normal = 0,
    Expired = 1,
    OutOfStock = 2,
    Redeemed = 3,
    ComingSoon = 4,
};

} // namespace points
