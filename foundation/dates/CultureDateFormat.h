#pragma once

#include "foundation/dates/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Custom date patterns as the app writes them ("dd", "d/M/yyyy", "H:mm\ndd"): the Thai culture
// "th-TH", whose calendar counts Buddhist-era years (Gregorian + 543), and the invariant culture.
// Specifiers: d dd (day), M MM (month), MMM MMMM (Thai abbreviation and name), y yy yyy yyyy
// (year), H HH h hh (hour), m mm, s ss, f to ffffff (fraction); text in quotes and a character
// after a backslash are literal, as is every other character. Digits are Latin.
class CultureDateFormat {
public:
    static const CultureDateFormat& ThaiCulture();     // "th-TH"
    static const CultureDateFormat& InvariantCulture(); // Gregorian years

    std::string Format(DateTime dt, std::string_view pattern) const;
    // The whole text must match the pattern; numbers without leading zeros are accepted where
    // the pattern has a one-letter specifier. nullopt for anything else or an impossible date.
    std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern) const;

    const std::string& Name() const { return name; }
    int YearOffset() const { return yearOffset; }

private:
    CultureDateFormat(std::string name, int yearOffset) : name(std::move(name)), yearOffset(yearOffset) {}

    std::string name;
    int yearOffset = 0;
};

} // namespace foundation
