#pragma once

#include "backend/functions/LocalCalendar.h"
#include "platform/backend/Timestamp.h"

#include <filesystem>
#include <functional>

namespace backend {

struct EmbeddedBackendOptions {
    // Holds backend.sqlite, the persisted session, the sign-in stand-ins' keys (social/) and the
    // operator's remote_config_override.json.
    std::filesystem::path dataFolder;
    // assets/seed: content seeded on first start and the remote-configuration defaults.
    std::filesystem::path seedFolder;
    // Tests set these; by default the system clock and the local time zone.
    std::function<platform::backend::Timestamp()> clock;
    functions::LocalCalendar::UtcOffset utcOffset;
};

} // namespace backend
