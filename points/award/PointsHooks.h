#pragma once

namespace points {

// Hands the accounts layer below what it needs of the points: the registration award and its
// popup. Call once at start-up (again is harmless).
class PointsHooks {
public:
    static void Install();
};

} // namespace points
