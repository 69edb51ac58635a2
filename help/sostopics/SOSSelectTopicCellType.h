#pragma once

namespace help {

// Where a topic cell leads: the choice of a help method or the call countdown.
enum class SOSSelectTopicCellType {
    SelectMethod = 0,
    EmergencyCall = 1,
};

} // namespace help
