/*
 * Converts loosely typed document fields into text, 32-bit integers and local times. The readers
 * that take a document go through Require, so a missing field throws before any conversion. TextOf
 * and Int32Of do the converting and return nullopt for a value they cannot express, which Text and
 * Int32 turn into an exception naming the document and field.
 */
#include "points/award/DocumentFieldExtension.h"

#include "foundation/dates/DeviceClock.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace points {

using platform::backend::DocumentSnapshot;
using platform::backend::Value;

namespace {

std::invalid_argument Bad(const DocumentSnapshot& document, const char* field, const char* why) {
    return std::invalid_argument(document.Path() + " has a \"" + field + "\" that " + why);
}

std::optional<int32_t> FromDouble(double number) {
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    double rounded = std::nearbyint(number); // the default rounding mode: halves to even
    // Checked after rounding, because casting a double outside the target's range is undefined.
    // 2147483647.4 rounds down and passes; 2147483647.5 rounds to the even 2147483648 and is
    // rejected.
    if (rounded < double(std::numeric_limits<int32_t>::min()) || rounded > double(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(rounded);
}

} // namespace

const Value& DocumentFieldExtension::Require(const DocumentSnapshot& document, const char* field) {
    if (!document.ContainsField(field)) {
        throw std::invalid_argument(document.Path() + " has no \"" + field + "\"");
    }
    return document.Get(field);
}

std::optional<std::string> DocumentFieldExtension::TextOf(const Value& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsInt()) {
        return std::to_string(value.AsInt());
    }
    if (value.IsDouble()) {
        char text[32];
        // Writes the shortest digits that read back as the same double, independent of the locale:
        // 2.0 becomes "2" and 0.1 becomes "0.1". Such a form fits well within 32 characters.
        auto [end, error] = std::to_chars(text, text + sizeof text, value.AsDouble());
        return error == std::errc() ? std::string(text, end) : std::string();
    }
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    return std::nullopt;
}

std::optional<int32_t> DocumentFieldExtension::Int32Of(const Value& value) {
    // Only a field that is present and null counts as 0; Int32 throws for a missing one.
    if (value.IsNull()) {
        return 0;
    }
    if (value.IsInt()) {
        int64_t number = value.AsInt();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<int32_t>(number);
    }
    if (value.IsDouble()) {
        return FromDouble(value.AsDouble());
    }
    if (value.IsString()) {
        const std::string& text = value.AsString();
        size_t begin = text.find_first_not_of(" \t");
        size_t end = text.find_last_not_of(" \t");
        if (begin == std::string::npos) {
            return std::nullopt;
        }
        // std::from_chars accepts a minus but no leading plus, so the plus is stepped over: " +42
        // " gives 42.
        const char* first = text.data() + begin + (text[begin] == '+' ? 1 : 0);
        const char* last = text.data() + end + 1;
        int32_t parsed = 0;
        auto [stop, error] = std::from_chars(first, last, parsed);
        // The number must reach the last non-blank character, so "12.5" and "4 2" are rejected, as
        // is a value beyond 32 bits.
        if (error != std::errc() || stop != last) {
            return std::nullopt;
        }
        return parsed;
    }
    return std::nullopt;
}

std::string DocumentFieldExtension::Text(const DocumentSnapshot& document, const char* field) {
    auto text = TextOf(Require(document, field));
    if (!text) {
        throw Bad(document, field, "is not text");
    }
    return *text;
}

int32_t DocumentFieldExtension::Int32(const DocumentSnapshot& document, const char* field) {
    auto number = Int32Of(Require(document, field));
    if (!number) {
        throw Bad(document, field, "is not a 32-bit number");
    }
    return *number;
}

foundation::DateTime DocumentFieldExtension::LocalTime(const DocumentSnapshot& document, const char* field) {
    const Value& value = Require(document, field);
    if (!value.IsTimestamp()) {
        throw Bad(document, field, "is not a timestamp");
    }
    return foundation::DeviceClock::ToLocal(value.AsTimestamp());
}

} // namespace points
