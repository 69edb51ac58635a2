/*
 * Turns a field map into typed JSON in one pass, appending to a single string with no tree in
 * between. WriteTypedFields owns that string and starts Writer at the fields; Fields and Typed
 * then call each other for nested maps, and Typed calls itself for array items. The room passed
 * down counts the levels still allowed and is checked before a container opens. A bad string or
 * excess depth throws midway, and the partly written text is dropped with the local string.
 */
#include "platform/backend/TypedJsonWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace platform::backend {

namespace {

[[noreturn]] void NotUtf8() { throw std::invalid_argument("Value holds a string that is not valid UTF-8"); }

[[noreturn]] void TooDeep() {
    throw std::invalid_argument("Value nests deeper than " + std::to_string(Value::MAX_DEPTH) + " levels");
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at text[i] (no overlong forms, no surrogates, nothing
// past U+10FFFF), 0 when there is none.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    // Past the end this yields 0, which is no continuation byte, so a sequence cut off by the end
    // of the text is refused without a separate bounds test.
    auto at = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    unsigned char lead = at(0);
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) return Continuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        unsigned char second = at(1);
        // The second byte carries the limits: after E0 anything below A0 would be overlong, and
        // after ED anything above 9F would be a surrogate, as ED A0 80 would be U+D800.
        bool ok = lead == 0xE0 ? (second >= 0xA0 && second <= 0xBF)
                : lead == 0xED ? (second >= 0x80 && second <= 0x9F)
                               : Continuation(second);
        return ok && Continuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned char second = at(1);
        bool ok = lead == 0xF0 ? (second >= 0x90 && second <= 0xBF)
                : lead == 0xF4 ? (second >= 0x80 && second <= 0x8F)
                               : Continuation(second);
        return ok && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
    }
    return 0;
}

class Writer {
public:
    explicit Writer(std::string& out) : out(out) {}

    void Fields(const ValueMap& fields, int room) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : fields) {
            if (!first) out += ',';
            first = false;
            String(key);
            out += ':';
            Typed(value, room);
        }
        out += '}';
    }

private:
    void Tag(const char* tag) {
        // The library's default object sorts its keys, so t comes before v there as well. Typed
        // adds the closing brace after the value.
        out += R"({"t":")";
        out += tag;
        out += R"(","v":)";
    }

    void Typed(const Value& value, int room) {
        switch (value.Type()) {
        // This literal is already closed, so it returns past the shared closing brace.
        case ValueType::Null: out += R"({"t":"null"})"; return;
        case ValueType::Bool:
            Tag("bool");
            out += value.AsBool() ? "true" : "false";
            break;
        case ValueType::Int:
            Tag("int");
            Integer(value.AsInt());
            break;
        case ValueType::Double: Tag("double"); Double(value.AsDouble()); break;
        case ValueType::String:
            Tag("str");
            String(value.AsString());
            break;
        case ValueType::Timestamp:
            Tag("ts");
            Integer(value.AsTimestamp().Micros());
            break;
        case ValueType::Array: {
            if (room == 0) TooDeep();
            Tag("arr");
            out += '[';
            bool first = true;
            for (const Value& item : value.AsArray()) {
                if (!first) out += ',';
                first = false;
                Typed(item, room - 1);
            }
            out += ']';
            break;
        }
        case ValueType::Map:
            if (room == 0) TooDeep();
            Tag("map");
            Fields(value.AsMap(), room - 1);
            break;
        case ValueType::Reference:
            Tag("ref");
            String(value.AsReferencePath());
            break;
        }
        out += '}';
    }

    void Integer(std::int64_t number) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        char buffer[24];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
        out.append(buffer, end);
    }

    void Double(double number) {
        // JSON has no number form for NaN or the infinities, so they go out as strings.
        if (std::isnan(number)) {
            out += R"("NaN")";
        } else if (std::isinf(number)) {
            out += number > 0 ? R"("Infinity")" : R"("-Infinity")";
        } else {
            // The library's own shortest form, so the digits match its dump exactly.
            char buffer[64];
            char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, number);
            out.append(buffer, end);
        }
    }

    void String(const std::string& text) {
        static constexpr char HEX[] = "0123456789abcdef";
        out += '"';
        std::size_t plain = 0;   // start of the run not yet copied
        auto flush = [&](std::size_t upTo) { out.append(text, plain, upTo - plain); };
        // Bytes that need no escape are only stepped over and copied later as one run. For a"b the
        // quote at index 1 flushes a, adds the escape and moves plain to 2; the last flush copies
        // b.
        for (std::size_t i = 0; i < text.size();) {
            auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x80) {
                std::size_t length = SequenceLength(text, i);
                if (length == 0) NotUtf8();
                i += length;
                continue;
            }
            if (c >= 0x20 && c != '"' && c != '\\') {
                ++i;
                continue;
            }
            flush(i);
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: {
                char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
                out.append(escape, sizeof escape);
            }
            }
            plain = ++i;
        }
        flush(text.size());
        out += '"';
    }

    std::string& out;
};

} // namespace

std::string WriteTypedFields(const ValueMap& fields) {
    std::string out;
    out.reserve(64 * fields.size() + 2);
    // The fields themselves are the first level, so one less remains for what they hold.
    Writer(out).Fields(fields, Value::MAX_DEPTH - 1);
    return out;
}

} // namespace platform::backend
