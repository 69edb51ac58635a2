/*
 * Unpacks the result of a callable function into plain members. The constructor checks that the
 * value is a map and looks up each entry by key; a failed check throws out of the constructor, so
 * a half-filled object never reaches a caller.
 */
#include "foundation/connection/ResponseResult.h"

#include <stdexcept>

namespace foundation {

namespace {
const platform::backend::Value& Entry(const platform::backend::ValueMap& map, const char* key) {
    auto found = map.find(key);
    if (found == map.end()) {
        throw std::runtime_error(std::string("The function's result has no \"") + key + "\" entry");
    }
    return found->second;
}

// Lets a code arrive as number or text: the integer 200 becomes "200", null becomes "", and other
// kinds fall back to their typed JSON.
std::string Text(const platform::backend::Value& value) {
    switch (value.Type()) {
    case platform::backend::ValueType::String: return value.AsString();
    case platform::backend::ValueType::Int: return std::to_string(value.AsInt());
    case platform::backend::ValueType::Null: return "";
    default: return value.ToTypedJson();
    }
}
} // namespace

ResponseResult::ResponseResult(const platform::backend::Value& result) {
    if (!result.IsMap()) {
        throw std::runtime_error("The function's result is not a map");
    }
    const platform::backend::ValueMap& map = result.AsMap();
    code = Text(Entry(map, "code"));
    message = Text(Entry(map, "message"));
    data = Entry(map, "data");
}

} // namespace foundation
