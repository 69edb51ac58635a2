/*
 * Recursively lays one field map over another and returns the result by value.
 */
#include "backend/store/FieldMerge.h"

namespace backend::store {

using platform::backend::Value;
using platform::backend::ValueMap;

ValueMap FieldMerge::Merged(ValueMap existing, const ValueMap& written) {
    for (const auto& [key, value] : written) {
        auto at = existing.find(key);
        // {a:{x:1,y:2}} with {a:{x:5}} recurses into a and gives {a:{x:5,y:2}}; with {a:{}} it
        // takes the other branch and gives {a:{}}.
        if (at != existing.end() && at->second.IsMap() && value.IsMap() && !value.AsMap().empty()) {
            at->second = Value(Merged(at->second.AsMap(), value.AsMap()));
        } else {
            existing.insert_or_assign(key, value);
        }
    }
    return existing;
}

} // namespace backend::store
