#pragma once

#include "platform/backend/Timestamp.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform::backend {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

enum class ValueType { Null, Bool, Int, Double, String, Timestamp, Array, Map, Reference };

// One field value of a document. Immutable once built, so copies share arrays and maps.
// Equality is by type and value: Int 1 and Double 1.0 differ (queries compare numbers by value,
// see QueryFilter). Accessors of the wrong type throw std::invalid_argument.
//
// Typed JSON keeps every type, ints exact to 64 bits:
//   {"t":"null"}  {"t":"bool","v":true}  {"t":"int","v":-5}  {"t":"double","v":1.5}
//   {"t":"double","v":"NaN"|"Infinity"|"-Infinity"}  {"t":"str","v":"..."}
//   {"t":"ts","v":<micros>}  {"t":"arr","v":[...]}  {"t":"map","v":{"k":...}}  {"t":"ref","v":"users/u1"}
class Value {
public:
    // How deep arrays and maps may nest, a document's fields being the first level. The typed-JSON
    // reader and writer and CheckDepth refuse deeper data (std::invalid_argument), so no walk over
    // a value can run out of stack.
    static constexpr int MAX_DEPTH = 256;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data(value) {}
    template <typename I, typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>
                                                     && !std::is_same_v<I, char>>>
    Value(I value) : data(static_cast<std::int64_t>(value)) {}
    Value(double value) : data(value) {}
    Value(const char* value) : data(std::string(value)) {}
    Value(std::string value) : data(std::move(value)) {}
    Value(std::string_view value) : data(std::string(value)) {}
    Value(Timestamp value) : data(value) {}
    Value(std::chrono::system_clock::time_point value) : data(Timestamp::FromTimePoint(value)) {}
    Value(ValueArray value);
    Value(ValueMap value);
    // A document reference holds the referenced document's full path.
    static Value Reference(std::string documentPath);
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    ~Value();

    ValueType Type() const;
    static const char* TypeName(ValueType type);
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsBool() const { return Type() == ValueType::Bool; }
    bool IsInt() const { return Type() == ValueType::Int; }
    bool IsDouble() const { return Type() == ValueType::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return Type() == ValueType::String; }
    bool IsTimestamp() const { return Type() == ValueType::Timestamp; }
    bool IsArray() const { return Type() == ValueType::Array; }
    bool IsMap() const { return Type() == ValueType::Map; }
    bool IsReference() const { return Type() == ValueType::Reference; }

    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;           // Int or Double
    const std::string& AsString() const;
    Timestamp AsTimestamp() const;
    const ValueArray& AsArray() const;
    const ValueMap& AsMap() const;
    const std::string& AsReferencePath() const;

    bool operator==(const Value& other) const;

    // Throws std::invalid_argument when the data nests deeper than MAX_DEPTH.
    static void CheckDepth(const Value& value);
    static void CheckDepth(const ValueMap& fields);

    std::string ToTypedJson() const;
    // Throws std::invalid_argument on malformed text or an unknown tag.
    static Value FromTypedJson(std::string_view text);
    // A document's fields as one typed-JSON object {"name": <typed value>, ...}.
    static std::string EncodeFields(const ValueMap& fields);
    static ValueMap DecodeFields(std::string_view text);

private:
    struct ReferencePath {
        std::string path;
        bool operator==(const ReferencePath&) const = default;
    };
    // Never changed once shared; only the last owner's destructor takes the items out.
    using ArrayPtr = std::shared_ptr<ValueArray>;
    using MapPtr = std::shared_ptr<ValueMap>;

    // Moves the nested arrays and maps of a container nobody else holds into pending.
    void TakeNested(std::vector<Value>& pending);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Timestamp, ArrayPtr, MapPtr,
                 ReferencePath>
        data;
};

} // namespace platform::backend
