#pragma once

#include "help/sosrecord/SOSType.h"

#include <string>

namespace help {

// The usage event of every request for help: "sos" with "topic_sos" (the topic's name) and
// "type" (the SOSType member name), in that order.
class SOSAnalytics {
public:
    static constexpr const char* EVENT = "sos";

    static void SentAnalyticEvent(const std::string& topic, SOSType sosType);
};

} // namespace help
