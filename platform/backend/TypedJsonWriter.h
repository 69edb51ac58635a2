#pragma once

#include <string>

#include "platform/backend/Value.h"

namespace platform::backend {

// Writes a document's fields as typed JSON straight into text, byte for byte what the JSON
// library's dump of the same tree gives (keys in map order, its escapes and number forms), so
// stored rows read and compare the same whichever wrote them. Throws std::invalid_argument on a
// string that is not UTF-8 or on data deeper than Value::MAX_DEPTH.
std::string WriteTypedFields(const ValueMap& fields);

} // namespace platform::backend
