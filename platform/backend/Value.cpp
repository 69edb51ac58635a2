/*
 * Stores one typed field value in a variant and converts it to and from typed JSON. Single values
 * go through a JSON library tree: ToJson and Dump on the way out, Parse and FromJson on the way
 * in. Whole field maps are written by WriteTypedFields and read by ReadTypedFields, with the tree
 * path taking over when that reader gives nothing. Arrays and maps sit behind shared pointers, so
 * copies share them and the destructor takes apart only what it alone holds. Wrong types, excess
 * depth and malformed text end in std::invalid_argument.
 */
#include "platform/backend/Value.h"

#include <nlohmann/json.hpp>

#include "platform/backend/TypedJsonReader.h"
#include "platform/backend/TypedJsonWriter.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace platform::backend {

namespace {

using Json = nlohmann::json;

[[noreturn]] void WrongType(ValueType actual, const char* wanted) {
    throw std::invalid_argument(std::string("Value is ") + Value::TypeName(actual) + ", not " + wanted);
}

[[noreturn]] void TooDeep() {
    throw std::invalid_argument("Value nests deeper than " + std::to_string(Value::MAX_DEPTH) + " levels");
}

// room: how many more levels of arrays and maps value may open.
bool Fits(const Value& value, int room) {
    // Only containers use up room, and an empty one does too: with room 1, [5] fits and [[]] does
    // not.
    if (value.IsArray()) {
        if (room == 0) return false;
        for (const Value& item : value.AsArray()) {
            if (!Fits(item, room - 1)) return false;
        }
    } else if (value.IsMap()) {
        if (room == 0) return false;
        for (const auto& [key, item] : value.AsMap()) {
            if (!Fits(item, room - 1)) return false;
        }
    }
    return true;
}

Json ToJson(const Value& value, int room) {
    if ((value.IsArray() || value.IsMap()) && room == 0) TooDeep();
    switch (value.Type()) {
    case ValueType::Null: return Json{{"t", "null"}};
    case ValueType::Bool: return Json{{"t", "bool"}, {"v", value.AsBool()}};
    case ValueType::Int: return Json{{"t", "int"}, {"v", value.AsInt()}};
    case ValueType::Double: {
        double d = value.AsDouble();
        // JSON numbers cannot express NaN or infinity, so these travel as strings that FromJson
        // turns back.
        if (std::isnan(d)) return Json{{"t", "double"}, {"v", "NaN"}};
        if (std::isinf(d)) return Json{{"t", "double"}, {"v", d > 0 ? "Infinity" : "-Infinity"}};
        return Json{{"t", "double"}, {"v", d}};
    }
    case ValueType::String: return Json{{"t", "str"}, {"v", value.AsString()}};
    case ValueType::Timestamp: return Json{{"t", "ts"}, {"v", value.AsTimestamp().Micros()}};
    case ValueType::Array: {
        Json items = Json::array();
        for (const Value& item : value.AsArray()) items.push_back(ToJson(item, room - 1));
        return Json{{"t", "arr"}, {"v", std::move(items)}};
    }
    case ValueType::Map: {
        Json fields = Json::object();
        for (const auto& [key, item] : value.AsMap()) fields[key] = ToJson(item, room - 1);
        return Json{{"t", "map"}, {"v", std::move(fields)}};
    }
    case ValueType::Reference: return Json{{"t", "ref"}, {"v", value.AsReferencePath()}};
    }
    throw std::logic_error("unknown value type");
}

[[noreturn]] void Malformed(const std::string& why) { throw std::invalid_argument("Malformed typed JSON: " + why); }

std::int64_t ReadInt(const Json& v) {
    // is_number_integer also holds for unsigned values, which could wrap: check those first.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // The parser stores non-negative integers as unsigned, so 9223372036854775807 passes here
        // while 9223372036854775808 is refused rather than turning negative.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Malformed("int out of range");
        return static_cast<std::int64_t>(u);
    }
    // A number written as 5.0 is a float to the library and is refused, not rounded to an int.
    if (v.is_number_integer()) return v.get<std::int64_t>();
    Malformed("expected an integer");
}

// The parser builds its tree without recursing; reading it into a Value stops at the limit.
Value FromJson(const Json& json, int room) {
    // The order matters: indexing a const object by a key it lacks is undefined in the library, so
    // contains comes first.
    if (!json.is_object() || !json.contains("t") || !json["t"].is_string()) Malformed("missing type tag");
    const std::string& tag = json["t"].get_ref<const std::string&>();
    if (tag == "null") return Value();
    if (!json.contains("v")) Malformed("missing value for " + tag);
    const Json& v = json["v"];
    if (tag == "bool") {
        if (!v.is_boolean()) Malformed("expected a bool");
        return Value(v.get<bool>());
    }
    if (tag == "int") return Value(ReadInt(v));
    if (tag == "double") {
        // Takes integers as well, so a v of 2 under the double tag reads as Double 2.0.
        if (v.is_number()) return Value(v.get<double>());
        if (v == "NaN") return Value(std::numeric_limits<double>::quiet_NaN());
        if (v == "Infinity") return Value(std::numeric_limits<double>::infinity());
        if (v == "-Infinity") return Value(-std::numeric_limits<double>::infinity());
        Malformed("expected a number");
    }
    if (tag == "str" || tag == "ref") {
        if (!v.is_string()) Malformed("expected a string");
        return tag == "str" ? Value(v.get<std::string>()) : Value::Reference(v.get<std::string>());
    }
    if (tag == "ts") return Value(Timestamp::FromMicros(ReadInt(v)));
    if ((tag == "arr" || tag == "map") && room == 0) TooDeep();
    if (tag == "arr") {
        if (!v.is_array()) Malformed("expected an array");
        ValueArray items;
        items.reserve(v.size());
        for (const Json& item : v) items.push_back(FromJson(item, room - 1));
        return Value(std::move(items));
    }
    if (tag == "map") {
        if (!v.is_object()) Malformed("expected an object");
        ValueMap fields;
        for (auto it = v.begin(); it != v.end(); ++it) fields.emplace(it.key(), FromJson(it.value(), room - 1));
        return Value(std::move(fields));
    }
    Malformed("unknown type tag " + tag);
}

// Text that is not UTF-8 cannot go into JSON; refuse it rather than alter it.
std::string Dump(const Json& json) {
    try {
        return json.dump();
    } catch (const Json::exception&) {
        throw std::invalid_argument("Value holds a string that is not valid UTF-8");
    }
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        Malformed(error.what());
    }
}

} // namespace

Value::Value(ValueArray value) : data(std::make_shared<ValueArray>(std::move(value))) {}
Value::Value(ValueMap value) : data(std::make_shared<ValueMap>(std::move(value))) {}

Value::~Value() {
    // Destroyed as they are, nested containers would unwind level by level on the stack, which a
    // deep value outgrows; they are taken out into a list and emptied one by one instead.
    if (!IsArray() && !IsMap()) return;
    std::vector<Value> pending;
    TakeNested(pending);
    while (!pending.empty()) {
        // The container is moved off the list before its children are added, since adding may
        // reallocate the list. When last goes out of scope its children are gone, so its
        // destructor stays shallow: for [[[1]]] the list holds [[1]], then [1], then nothing.
        Value last = std::move(pending.back());
        pending.pop_back();
        last.TakeNested(pending);
    }
}

void Value::TakeNested(std::vector<Value>& pending) {
    auto take = [&](Value& item) {
        // Moving leaves the item typed as a container but with a null pointer. Scalars stay behind
        // and are freed with their container.
        if (item.IsArray() || item.IsMap()) pending.push_back(std::move(item));
    };
    // A count above 1 means another Value still holds these items, so they must stay; a null
    // pointer marks a container already moved from.
    if (auto* array = std::get_if<ArrayPtr>(&data); array && *array && array->use_count() == 1) {
        for (Value& item : **array) take(item);
    } else if (auto* map = std::get_if<MapPtr>(&data); map && *map && map->use_count() == 1) {
        for (auto& [key, item] : **map) take(item);
    }
}

Value Value::Reference(std::string documentPath) {
    Value value;
    // A separate variant alternative from std::string, so a reference to users/u1 never equals the
    // string users/u1.
    value.data = ReferencePath{std::move(documentPath)};
    return value;
}

// Relies on the variant's alternatives standing in the same order as the ValueType enumerators; a
// new type must take the same position in both.
ValueType Value::Type() const { return static_cast<ValueType>(data.index()); }

const char* Value::TypeName(ValueType type) {
    switch (type) {
    case ValueType::Null: return "null";
    case ValueType::Bool: return "bool";
    case ValueType::Int: return "int";
    case ValueType::Double: return "double";
    case ValueType::String: return "string";
    case ValueType::Timestamp: return "timestamp";
    case ValueType::Array: return "array";
    case ValueType::Map: return "map";
    case ValueType::Reference: return "reference";
    }
    return "unknown";
}

bool Value::AsBool() const {
    if (!IsBool()) WrongType(Type(), "bool");
    return std::get<bool>(data);
}

std::int64_t Value::AsInt() const {
    if (!IsInt()) WrongType(Type(), "int");
    return std::get<std::int64_t>(data);
}

double Value::AsDouble() const {
    // Ints widen here, with rounding possible beyond 2^53: 9007199254740993 gives
    // 9007199254740992.0.
    if (IsInt()) return static_cast<double>(std::get<std::int64_t>(data));
    if (!IsDouble()) WrongType(Type(), "double");
    return std::get<double>(data);
}

const std::string& Value::AsString() const {
    if (!IsString()) WrongType(Type(), "string");
    return std::get<std::string>(data);
}

Timestamp Value::AsTimestamp() const {
    if (!IsTimestamp()) WrongType(Type(), "timestamp");
    return std::get<Timestamp>(data);
}

// The reference points into the shared container and lasts only while some Value holds it.
const ValueArray& Value::AsArray() const {
    if (!IsArray()) WrongType(Type(), "array");
    return *std::get<ArrayPtr>(data);
}

const ValueMap& Value::AsMap() const {
    if (!IsMap()) WrongType(Type(), "map");
    return *std::get<MapPtr>(data);
}

const std::string& Value::AsReferencePath() const {
    if (!IsReference()) WrongType(Type(), "reference");
    return std::get<ReferencePath>(data).path;
}

bool Value::operator==(const Value& other) const {
    if (Type() != other.Type()) return false;
    switch (Type()) {
    // Comparing the variants would compare the shared pointers, so two equal arrays built
    // separately would differ; the contents are compared instead.
    case ValueType::Array: return AsArray() == other.AsArray();
    case ValueType::Map: return AsMap() == other.AsMap();
    // Doubles follow the usual floating-point rules here, so NaN does not equal itself.
    default: return data == other.data;
    }
}

void Value::CheckDepth(const Value& value) {
    if (!Fits(value, MAX_DEPTH)) TooDeep();
}

void Value::CheckDepth(const ValueMap& fields) {
    for (const auto& [key, value] : fields) {
        // The field map is itself the first level, so 255 remain below it, the same count
        // DecodeFields and WriteTypedFields start from.
        if (!Fits(value, MAX_DEPTH - 1)) TooDeep();
    }
}

// A lone value has no enclosing field map and gets the full 256 levels.
std::string Value::ToTypedJson() const { return Dump(ToJson(*this, MAX_DEPTH)); }

Value Value::FromTypedJson(std::string_view text) { return FromJson(Parse(text), MAX_DEPTH); }

std::string Value::EncodeFields(const ValueMap& fields) { return WriteTypedFields(fields); }

ValueMap Value::DecodeFields(std::string_view text) {
    // An empty result means only that the direct reader did not take the text; the parser below
    // then decides whether it is valid and supplies the error.
    if (std::optional<ValueMap> fields = ReadTypedFields(text)) return std::move(*fields);
    Json object = Parse(text);
    if (!object.is_object()) Malformed("fields must be an object");
    ValueMap fields;
    for (auto it = object.begin(); it != object.end(); ++it) fields.emplace(it.key(), FromJson(it.value(), MAX_DEPTH - 1));
    return fields;
}

} // namespace platform::backend
