#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace points {

// Field reads of the catalogue and redeem documents. Each throws std::invalid_argument naming the
// document and the field, which fails the whole list read that holds the document.
class DocumentFieldExtension {
public:
    // The field's value; a missing field throws.
    static const platform::backend::Value& Require(const platform::backend::DocumentSnapshot& document, const char* field);
    // The text form of a value: text as it is, numbers in decimal, booleans "True"/"False";
    // null (and maps, arrays) throw.
    static std::string Text(const platform::backend::DocumentSnapshot& document, const char* field);
    // A 32-bit integer: whole numbers unchanged, fractions to the nearest (halves to even), a
    // numeric text parsed, null 0; anything else, or out of range, throws.
    static int32_t Int32(const platform::backend::DocumentSnapshot& document, const char* field);
    // A timestamp as the device's local time; anything else throws.
    static foundation::DateTime LocalTime(const platform::backend::DocumentSnapshot& document, const char* field);

    // The text form of a single value (the redeem code); nullopt where it has none.
    static std::optional<std::string> TextOf(const platform::backend::Value& value);
    // The integer conversion alone; nullopt where the value has none.
    static std::optional<int32_t> Int32Of(const platform::backend::Value& value);
};

} // namespace points
