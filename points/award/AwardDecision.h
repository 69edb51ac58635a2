#pragma once

namespace points {

// What the local check makes of a counter and a rule.
enum class AwardDecision {
    Send,        // ask the backend
    Capped,      // 0 at once, nothing sent
    MissingRule, // a counter but no rule: a plain error, nothing sent
};

} // namespace points
