/*
 * Does calendar arithmetic on local dates, and writes and reads their stored text. Days are found
 * with floor, which goes to the earlier midnight, so dates before 1970 work as well. ToStorageText
 * writes no zone and ParseStorageText keeps such a time as it stands; only text that names a zone
 * passes through DeviceClock, so its result depends on the device's offset. Reader is the parser's
 * cursor: a failed Number may already have consumed digits, so the parse ends there.
 */
#include "foundation/dates/DateTimeExtension.h"

#include "foundation/dates/DeviceClock.h"

#include <cctype>
#include <cstdio>

namespace foundation {

using namespace std::chrono;

DateTime DateTimeExtension::StartOfWeek(DateTime dt, DayOfWeek startOfWeek) {
    local_days day = floor<days>(dt);
    // Adding 7 before the modulo keeps the difference from ending up negative: Sunday (0) with a
    // week that starts on Monday (1) gives (0 - 1 + 7) % 7 = 6 days back, Wednesday (3) gives 2.
    unsigned back = (weekday(day).c_encoding() - startOfWeek.c_encoding() + 7) % 7;
    return DateTime(day - days(back));
}

DateTime DateTimeExtension::StartOfDay(DateTime dt) { return DateTime(floor<days>(dt)); }

DateTime DateTimeExtension::StartOfMonth(DateTime dt) {
    year_month_day date = DateOf(dt);
    return DateTime(local_days(date.year() / date.month() / 1));
}

DateTime DateTimeExtension::EndOfMonth(DateTime dt) {
    year_month_day date = DateOf(dt);
    // Adding a month to a year_month carries December into January of the next year, and no day is
    // involved, so nothing like 31 February can arise. 10 February 2024 gives 1 March, and one
    // second less is 29 February 23:59:59.
    local_days next((year_month(date.year() / date.month()) + months(1)) / 1);
    return DateTime(next) - seconds(1);
}

DayOfWeek DateTimeExtension::DayOfWeekOf(DateTime dt) { return weekday(floor<days>(dt)); }

year_month_day DateTimeExtension::DateOf(DateTime dt) { return year_month_day(floor<days>(dt)); }

bool DateTimeExtension::IsSameDate(DateTime a, DateTime b) { return floor<days>(a) == floor<days>(b); }

int DateTimeExtension::DaysInMonth(DateTime dt) {
    year_month_day date = DateOf(dt);
    return static_cast<int>(unsigned(year_month_day_last(date.year(), month_day_last(date.month())).day()));
}

int DateTimeExtension::ThaiYear(DateTime dt) { return int(DateOf(dt).year()) + 543; }

DateTime DateTimeExtension::MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    // Nothing is checked here, so callers must pass a real date. The time parts are added as
    // durations: hour 24 becomes midnight of the next day.
    local_days date(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return DateTime(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::string DateTimeExtension::ToStorageText(DateTime dt) {
    local_days day = floor<days>(dt);
    year_month_day date(day);
    hh_mm_ss<microseconds> time(dt - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    std::string result = text;
    // The fraction is padded to six digits: 5 microseconds give ".000005". Written as ".5" it
    // would read back as half a second.
    if (time.subseconds().count() != 0) {
        std::snprintf(text, sizeof text, ".%06lld", static_cast<long long>(time.subseconds().count()));
        result += text;
    }
    return result;
}

namespace {

// A small cursor over the text; every read either consumes what it expects or fails.
struct Reader {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at == text.size(); }
    bool Peek(char c) const { return at < text.size() && text[at] == c; }
    bool Take(char c) {
        if (!Peek(c)) {
            return false;
        }
        ++at;
        return true;
    }
    // Exactly count digits (count 0: one or more).
    bool Number(int count, long long& value) {
        size_t start = at;
        value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
               (count == 0 || at - start < size_t(count))) {
            // Past 18 digits the run is refused below; stop adding before the value overflows.
            if (at - start < 18) {
                value = value * 10 + (text[at] - '0');
            }
            ++at;
        }
        return count == 0 ? at > start && at - start <= 18 : at - start == size_t(count);
    }
};

} // namespace

std::optional<DateTime> DateTimeExtension::ParseStorageText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    Reader reader{text};
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!reader.Number(4, year) || !reader.Take('-') || !reader.Number(2, month) || !reader.Take('-') ||
        !reader.Number(2, day)) {
        return std::nullopt;
    }
    year_month_day date{std::chrono::year(int(year)), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
    // Refused before the conversion to days further down, which would otherwise carry 30 February
    // into March.
    if (!date.ok()) {
        return std::nullopt;
    }
    microseconds fraction(0);
    // Empty means that the text names no zone, which is not the same as zero, the offset of "Z".
    std::optional<seconds> offset;
    // A date alone is complete and stands for its midnight.
    if (!reader.Done()) {
        if (!reader.Take('T') && !reader.Take(' ')) {
            return std::nullopt;
        }
        if (!reader.Number(2, hour) || !reader.Take(':') || !reader.Number(2, minute)) {
            return std::nullopt;
        }
        if (reader.Take(':') && !reader.Number(2, second)) {
            return std::nullopt;
        }
        if (hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
        if (reader.Take('.')) {
            size_t start = reader.at;
            long long digits = 0;
            if (!reader.Number(0, digits)) {
                return std::nullopt;
            }
            // Keep microseconds: pad or cut the fraction to six digits.
            std::string six(text.substr(start, reader.at - start));
            // A fraction of "5" becomes "500000", half a second; "1234567" is cut to "123456".
            six.resize(6, '0');
            fraction = microseconds(std::stoll(six));
        }
        if (reader.Take('Z')) {
            offset = seconds(0);
        } else if (reader.Peek('+') || reader.Peek('-')) {
            // Take('-') consumes the minus itself; otherwise the comma expression consumes the
            // plus that Peek saw and yields 1.
            int sign = reader.Take('-') ? -1 : (reader.Take('+'), 1);
            long long offsetHours = 0, offsetMinutes = 0;
            if (!reader.Number(2, offsetHours)) {
                return std::nullopt;
            }
            // The colon is optional, so "+07:00" and "+0700" read alike.
            reader.Take(':');
            if (!reader.Number(2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59) {
                return std::nullopt;
            }
            // East of UTC counts as positive: "+07:00" gives 25200 seconds, and taking them off
            // 12:00 below gives 05:00 UTC.
            offset = seconds(sign * (offsetHours * 3600 + offsetMinutes * 60));
        }
        if (!reader.Done()) {
            return std::nullopt;
        }
    }
    DateTime local = DateTime(local_days(date)) + hours(hour) + minutes(minute) + seconds(second) + fraction;
    if (offset) {
        // A text that names its zone is a moment: show it on this device's clock.
        DeviceClock::UtcTime utc(local.time_since_epoch() - *offset);
        return DeviceClock::ToLocal(utc);
    }
    return local;
}

} // namespace foundation
