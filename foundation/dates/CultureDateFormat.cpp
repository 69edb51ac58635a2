/*
 * Turns a date into text and text into a date by walking a pattern from left to right, one literal
 * or one run of equal letters at a time. Both directions share TakeLiteral and RunLength, so
 * quoting and run counting stay the same for writing and reading. The two cultures are fixed
 * instances that differ in name and year offset: the offset is added when a year is written and
 * subtracted when one is read. Month names come from DateService and are Thai in both cultures.
 */
#include "foundation/dates/CultureDateFormat.h"

#include "foundation/dates/DateService.h"

#include <cctype>
#include <cstdio>

namespace foundation {

using namespace std::chrono;

namespace {

// How many times the character at pattern[at] repeats from there.
size_t RunLength(std::string_view pattern, size_t at) {
    // The position must lie inside the pattern; the result is then at least 1, which is what moves
    // the callers' loops forward.
    size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) {
        ++end;
    }
    return end - at;
}

// Zero-pads to at least the given number of digits and never cuts: 7 with 2 digits gives "07",
// 2567 with 3 gives "2567".
std::string Padded(long long value, size_t digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", int(digits), value);
    return text;
}

// Copies the literal that starts at pattern[at] ('...', "..." or \x) and moves past it.
bool TakeLiteral(std::string_view pattern, size_t& at, std::string& literal) {
    char c = pattern[at];
    if (c == '\\') {
        // A backslash that ends the pattern has nothing to escape: it yields an empty literal and
        // is still consumed.
        if (at + 1 < pattern.size()) {
            literal = std::string(1, pattern[at + 1]);
            at += 2;
        } else {
            literal.clear();
            ++at;
        }
        return true;
    }
    if (c == '\'' || c == '"') {
        size_t end = pattern.find(c, at + 1);
        // A quote that is not closed takes the rest of the pattern; the min below keeps the
        // position from passing the end.
        if (end == std::string_view::npos) {
            end = pattern.size();
        }
        literal = std::string(pattern.substr(at + 1, end - at - 1));
        at = std::min(end + 1, pattern.size());
        return true;
    }
    return false;
}

} // namespace

const CultureDateFormat& CultureDateFormat::ThaiCulture() {
    static const CultureDateFormat culture("th-TH", 543);
    return culture;
}

const CultureDateFormat& CultureDateFormat::InvariantCulture() {
    static const CultureDateFormat culture("", 0);
    return culture;
}

std::string CultureDateFormat::Format(DateTime dt, std::string_view pattern) const {
    local_days day = floor<days>(dt);
    year_month_day date(day);
    hh_mm_ss<microseconds> time(dt - day);
    const long long year = int(date.year()) + yearOffset;
    DateService names;
    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        std::string literal;
        if (TakeLiteral(pattern, at, literal)) {
            out += literal;
            continue;
        }
        char c = pattern[at];
        size_t run = RunLength(pattern, at);
        switch (c) {
        case 'd':
            out += Padded(unsigned(date.day()), std::min<size_t>(run, 2));
            break;
        case 'M':
            // The month goes to DateService as plain text such as "3"; a padded "03" would match
            // nothing there and give January.
            if (run >= 4) {
                out += names.GetThaiMonth(std::to_string(unsigned(date.month())));
            } else if (run == 3) {
                out += names.GetThaiMonthAbbreviations(std::to_string(unsigned(date.month())));
            } else {
                out += Padded(unsigned(date.month()), run);
            }
            break;
        case 'y':
            // With the Thai offset 2024 is 2567: "yy" gives "67" and "yyyy" gives "2567".
            out += run <= 2 ? Padded(year % 100, run) : Padded(year, run);
            break;
        case 'H':
            out += Padded(time.hours().count(), std::min<size_t>(run, 2));
            break;
        case 'h': {
            long long hour = time.hours().count() % 12;
            out += Padded(hour == 0 ? 12 : hour, std::min<size_t>(run, 2));
            break;
        }
        case 'm':
            out += Padded(time.minutes().count(), std::min<size_t>(run, 2));
            break;
        case 's':
            out += Padded(time.seconds().count(), std::min<size_t>(run, 2));
            break;
        case 'f': {
            size_t digits = std::min<size_t>(run, 6);
            long long fraction = time.subseconds().count();
            // The count is in microseconds and each pass drops its last digit, so 123456 with
            // "fff" becomes 123, cut rather than rounded.
            for (size_t cut = digits; cut < 6; ++cut) {
                fraction /= 10;
            }
            out += Padded(fraction, digits);
            break;
        }
        default:
            out.append(run, c);
            break;
        }
        at += run;
    }
    return out;
}

std::optional<DateTime> CultureDateFormat::ParseExact(std::string_view text, std::string_view pattern) const {
    // Fields the pattern omits keep these defaults; the year starts at 1 + yearOffset so that it
    // is year 1 once the offset is taken off.
    long long day = 1, month = 1, year = 1 + yearOffset, hour = 0, minute = 0, second = 0;
    size_t pos = 0;
    // Reads between minimum and maximum digits.
    auto number = [&](size_t minimum, size_t maximum, long long& value) {
        size_t start = pos;
        value = 0;
        while (pos < text.size() && pos - start < maximum && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        return pos - start >= minimum;
    };
    for (size_t at = 0; at < pattern.size();) {
        std::string literal;
        if (TakeLiteral(pattern, at, literal)) {
            if (text.substr(pos, literal.size()) != literal) {
                return std::nullopt;
            }
            pos += literal.size();
            continue;
        }
        char c = pattern[at];
        size_t run = RunLength(pattern, at);
        bool ok = true;
        switch (c) {
        case 'd':
            ok = run <= 2 && number(run, 2, day);
            break;
        case 'M':
            ok = run <= 2 && number(run, 2, month);
            break;
        case 'y':
            // A pattern with "y" or "yy" fails for any text: "67" alone does not fix a century.
            ok = run >= 3 && number(run == 3 ? 1 : run, 4, year);
            break;
        case 'H':
            ok = run <= 2 && number(run, 2, hour);
            break;
        case 'm':
            ok = run <= 2 && number(run, 2, minute);
            break;
        case 's':
            ok = run <= 2 && number(run, 2, second);
            break;
        default:
            for (size_t i = 0; i < run && ok; ++i) {
                ok = pos < text.size() && text[pos] == c;
                ++pos;
            }
            break;
        }
        if (!ok) {
            return std::nullopt;
        }
        at += run;
    }
    // Text left over after the pattern is a failure. Day and month ranges are left to date.ok()
    // below, which also knows leap years.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    year_month_day date{std::chrono::year(int(year - yearOffset)), std::chrono::month(unsigned(month)),
                        std::chrono::day(unsigned(day))};
    // Thai year 2567 gives 2024; a Thai year of 543 or less would be Gregorian year 0 or earlier
    // and is refused.
    if (!date.ok() || year - yearOffset < 1) {
        return std::nullopt;
    }
    return DateTime(local_days(date)) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace foundation
