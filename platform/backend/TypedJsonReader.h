#pragma once

#include <optional>
#include <string_view>

#include "platform/backend/Value.h"

namespace platform::backend {

// Reads stored fields straight into Values, without building a JSON tree first. It takes the
// form the store writes ("t" before "v", no duplicate keys, no \u escapes it cannot map) and
// answers nullopt for anything else, which the full parser then reads, errors included: a text
// reads to the same fields, or fails the same way, whichever path takes it.
std::optional<ValueMap> ReadTypedFields(std::string_view text);

} // namespace platform::backend
