/*
 * Reads a document's fields from typed JSON in a single forward pass, accepting just the strict
 * form in which each value is an object with its type under "t" and then its payload under "v".
 * Map and Typed call each other through Payload for nested values, all moving one shared cursor. A
 * failure anywhere passes up through every caller and ends the read, so the cursor need not be
 * restored. What this reader declines, though it may be valid JSON, comes back as nullopt for a
 * fuller parser.
 */
#include "platform/backend/TypedJsonReader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace platform::backend {

namespace {

enum class Tag { Null, Bool, Int, Double, Str, Ts, Arr, Map, Ref, Unknown };

Tag TagOf(std::string_view t) {
    auto is = [&](const char* word, size_t size) {
        if (t.size() != size) return false;
        for (size_t i = 0; i < size; ++i) {
            if (t[i] != word[i]) return false;
        }
        return true;
    };
    // Each tag starts with a different letter, so the first character leaves at most one word to
    // compare. Empty text maps to '\0' because t[0] may not be read then. The match is exact:
    // "Int" and "integer" are both Unknown.
    switch (t.empty() ? '\0' : t[0]) {
    case 'n': return is("null", 4) ? Tag::Null : Tag::Unknown;
    case 'b': return is("bool", 4) ? Tag::Bool : Tag::Unknown;
    case 'i': return is("int", 3) ? Tag::Int : Tag::Unknown;
    case 'd': return is("double", 6) ? Tag::Double : Tag::Unknown;
    case 's': return is("str", 3) ? Tag::Str : Tag::Unknown;
    case 't': return is("ts", 2) ? Tag::Ts : Tag::Unknown;
    case 'a': return is("arr", 3) ? Tag::Arr : Tag::Unknown;
    case 'm': return is("map", 3) ? Tag::Map : Tag::Unknown;
    case 'r': return is("ref", 3) ? Tag::Ref : Tag::Unknown;
    default: return Tag::Unknown;
    }
}

class Reader {
public:
    // The reader points into text without copying it, so the text must stay alive while it is
    // used.
    explicit Reader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    bool Fields(ValueMap& fields) {
        // The outer map uses up one level of MAX_DEPTH; room is the number of container levels
        // that may still open below it.
        if (!Map(fields, Value::MAX_DEPTH - 1)) return false;
        Space();
        // Only whitespace may follow the closing brace; "{} x" fails.
        return at == end;
    }

private:
    void Space() {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }
    bool Take(char c) {
        Space();
        if (at < end && *at == c) {
            ++at;
            return true;
        }
        return false;
    }

    // {"key": {"t": .., "v": ..}, ...}
    bool Map(ValueMap& fields, int room) {
        if (!Take('{')) return false;
        // Handled before the loop because the loop demands a key, both at the start and after a
        // comma. That also makes a trailing comma fail.
        if (Take('}')) return true;
        do {
            std::string key;
            if (!Take('"') || !String(key) || !Take(':')) return false;
            Value value;
            if (!Typed(value, room)) return false;
            // Stored keys come sorted: each goes in at the end without a search.
            if (!fields.empty() && !(fields.rbegin()->first < key)) return false;
            // The order check makes the hint at the end correct. Keys "a", "c", "b" fail at "b",
            // and a repeated "a" fails too, as it is not less than itself, instead of being
            // dropped silently.
            fields.emplace_hint(fields.end(), std::move(key), std::move(value));
        } while (Take(','));
        return Take('}');
    }

    bool Typed(Value& value, int room) {
        std::string_view name;
        // The order of the members is fixed: an object with "v" before "t" fails, since the
        // payload cannot be read until its type is known.
        if (!Take('{') || !Literal("\"t\"") || !Take(':') || !Take('"') || !Plain(name)) return false;
        Tag tag = TagOf(name);
        // Null has no payload: {"t":"null"} is complete, and a "v" after it fails at the closing
        // brace.
        if (tag == Tag::Null) {
            value = Value();
            return Take('}');
        }
        if (!Take(',') || !Literal("\"v\"") || !Take(':')) return false;
        if (!Payload(tag, value, room)) return false;
        return Take('}');
    }

    bool Literal(std::string_view word) {
        Space();
        return Word(word);
    }

    // After the opening quote: a string without escapes or non-ASCII bytes (a type tag).
    bool Plain(std::string_view& out) {
        const char* start = at;
        while (at < end && *at != '"') {
            unsigned char c = static_cast<unsigned char>(*at);
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
            ++at;
        }
        if (at == end) return false;
        // A view into the input, not a copy, which is enough for TagOf to compare.
        out = std::string_view(start, static_cast<size_t>(at - start));
        ++at;
        return true;
    }

    bool Payload(Tag tag, Value& value, int room) {
        // Word, Integer and Double do not skip whitespace themselves, so it must be done before
        // them.
        Space();
        if (tag == Tag::Str || tag == Tag::Ref) {
            std::string text;
            if (!Take('"') || !String(text)) return false;
            value = tag == Tag::Str ? Value(std::move(text)) : Value::Reference(std::move(text));
            return true;
        }
        if (tag == Tag::Int || tag == Tag::Ts) {
            std::int64_t number = 0;
            if (!Integer(number)) return false;
            value = tag == Tag::Int ? Value(number) : Value(Timestamp::FromMicros(number));
            return true;
        }
        if (tag == Tag::Bool) {
            // Word does not check what follows, so "truex" matches here and then fails at the
            // closing brace that Typed expects.
            if (Word("true")) value = Value(true);
            else if (Word("false")) value = Value(false);
            else return false;
            return true;
        }
        if (tag == Tag::Double) {
            double number = 0;
            if (!Double(number)) return false;
            value = Value(number);
            return true;
        }
        // Tested after the scalar types, so they are still read at the deepest level. With room 1
        // an array may hold integers, but an array inside it arrives with room 0 and fails. This
        // bounds the recursion on deeply nested input.
        if (room == 0) return false;
        if (tag == Tag::Arr) {
            if (!Take('[')) return false;
            ValueArray items;
            if (!Take(']')) {
                items.reserve(4);
                do {
                    Value item;
                    if (!Typed(item, room - 1)) return false;
                    items.push_back(std::move(item));
                } while (Take(','));
                if (!Take(']')) return false;
            }
            value = Value(std::move(items));
            return true;
        }
        if (tag == Tag::Map) {
            ValueMap fields;
            if (!Map(fields, room - 1)) return false;
            value = Value(std::move(fields));
            return true;
        }
        // An Unknown tag matches no branch above and ends here.
        return false;
    }

    bool Word(std::string_view word) {
        // Checked first so that the loop cannot read past the end. The cursor moves only on a full
        // match, which lets Payload try "false" at the same place after "true" fails.
        if (static_cast<size_t>(end - at) < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (at[i] != word[i]) return false;
        }
        at += word.size();
        return true;
    }

    // A JSON integer that fits int64; anything else (a fraction, a wider number) is left to the full parser.
    bool Integer(std::int64_t& number) {
        const char* start = at;
        if (at < end && *at == '-') ++at;
        if (at == end || *at < '0' || *at > '9') return false;
        // JSON allows no leading zeros, but from_chars would accept them: "0" and "-0" pass, "01"
        // does not.
        if (*at == '0' && at + 1 < end && at[1] >= '0' && at[1] <= '9') return false;
        auto [next, error] = std::from_chars(start, end, number);
        // One above the int64 maximum, 9223372036854775808, gives a range error here instead of a
        // wrapped number.
        if (error != std::errc() || next != SkipDigits(start)) return false;
        at = next;
        // from_chars stops at the point in "12.5" and reports 12, so the next character decides
        // whether the number was really an integer.
        return at == end || (*at != '.' && *at != 'e' && *at != 'E');
    }

    const char* SkipDigits(const char* p) const {
        if (p < end && *p == '-') ++p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        return p;
    }

    // A finite JSON number; the text forms of NaN and the infinities go to the full parser.
    bool Double(double& number) {
        const char* start = at;
        const char* p = at;
        // The grammar is checked by hand because from_chars is laxer than JSON: it would take
        // "inf", "nan" and "5.". A plain "3" is accepted and read as 3.0.
        if (p < end && *p == '-') ++p;
        if (p == end || *p < '0' || *p > '9') return false;
        if (*p == '0' && p + 1 < end && p[1] >= '0' && p[1] <= '9') return false;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        if (p < end && *p == '.') {
            ++p;
            if (p == end || *p < '0' || *p > '9') return false;
            while (p < end && *p >= '0' && *p <= '9') ++p;
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < end && (*p == '+' || *p == '-')) ++p;
            if (p == end || *p < '0' || *p > '9') return false;
            while (p < end && *p >= '0' && *p <= '9') ++p;
        }
        // Parses exactly the checked span, up to p. A number outside the range of double, such as
        // 1e999, gives an error and fails.
        auto [next, error] = std::from_chars(start, p, number);
        if (error != std::errc() || next != p) return false;
        at = p;
        return true;
    }

    // After the opening quote: the string up to its closing quote, which is consumed.
    bool String(std::string& out) {
        // run marks the start of bytes not yet copied; they are appended in one piece at an escape
        // or the closing quote. For ab\ncd, "ab" is appended, Escape adds the newline, and run
        // restarts at "cd".
        const char* run = at;
        while (at < end) {
            unsigned char c = static_cast<unsigned char>(*at);
            if (c == '"') {
                out.append(run, at);
                ++at;
                return true;
            }
            // JSON requires control characters to be escaped, so a raw newline or tab inside a
            // string fails.
            if (c < 0x20) return false;
            if (c == '\\') {
                out.append(run, at);
                if (!Escape(out)) return false;
                run = at;
                continue;
            }
            if (c < 0x80) {
                ++at;
                continue;
            }
            // Most stored text is Thai: three-byte sequences from E0 to EF, checked in one go.
            if (c >= 0xE1 && c <= 0xEC && end - at >= 3 && (static_cast<unsigned char>(at[1]) & 0xC0) == 0x80 &&
                (static_cast<unsigned char>(at[2]) & 0xC0) == 0x80) {
                // Leads E1 to EC allow any continuation byte in second place, so two mask tests
                // are enough. Other leads, including E0 and ED with their narrower second byte, go
                // to Utf8Sequence.
                at += 3;
                continue;
            }
            if (!Utf8Sequence()) return false;
        }
        // The input ended before a closing quote.
        return false;
    }

    bool Escape(std::string& out) {
        // Steps over the backslash; on success the cursor ends just after the whole escape, where
        // String starts its next run.
        ++at;
        if (at == end) return false;
        char c = *at++;
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        // Four characters must remain, so the loop below can read them without testing for the
        // end.
        if (end - at < 4) return false;
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            char h = *at++;
            code <<= 4;
            if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
            else return false;
        }
        if (code >= 0xD800 && code <= 0xDFFF) return false; // pairs are the full parser's
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes (no overlong form, no surrogate).
    bool Utf8Sequence() {
        auto byte = [&](int i) { return static_cast<unsigned char>(at[i]); };
        // The bounds test comes first, and callers check the bytes in order with &&, so a sequence
        // cut off by the end of the input fails without reading beyond it.
        auto tail = [&](int i, unsigned char low = 0x80, unsigned char high = 0xBF) {
            return at + i < end && byte(i) >= low && byte(i) <= high;
        };
        // The narrowed second bytes keep out overlong forms (E0 needs A0 or more, F0 needs 90 or
        // more), surrogates (ED stops at 9F) and values above U+10FFFF (F4 stops at 8F). Leads 80
        // to C1 and F5 to FF match no branch, so length stays 0 and the string fails.
        unsigned char lead = byte(0);
        int length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = tail(1) ? 2 : 0;
        } else if (lead == 0xE0) {
            length = tail(1, 0xA0) && tail(2) ? 3 : 0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = tail(1) && tail(2) ? 3 : 0;
        } else if (lead == 0xED) {
            length = tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
        } else if (lead == 0xF0) {
            length = tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = tail(1) && tail(2) && tail(3) ? 4 : 0;
        } else if (lead == 0xF4) {
            length = tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
        }
        at += length;
        return length > 0;
    }

    const char* at;
    const char* end;
};

} // namespace

// Gives all the fields or none: those read before a failure are discarded. An empty object gives
// an empty map, which is different from nullopt.
std::optional<ValueMap> ReadTypedFields(std::string_view text) {
    ValueMap fields;
    Reader reader(text);
    if (!reader.Fields(fields)) return std::nullopt;
    return fields;
}

} // namespace platform::backend
