/*
 * Logs one event per call, with the topic as given and the request type by name.
 */
#include "help/sosrecord/SOSAnalytics.h"

#include "foundation/analytics/AnalyticManager.h"

namespace help {

void SOSAnalytics::SentAnalyticEvent(const std::string& topic, SOSType sosType) {
    foundation::AnalyticManager::Instance().LogEvent(
        EVENT, {{"topic_sos", topic}, {"type", std::string(SOS_TYPE_NAMES.Of(sosType))}});
}

} // namespace help
