/*
 * Turns the backend's reward texts and dates into what the screen shows, with functions that
 * depend only on their parameters. Format is the core: it scans a text once from left to right,
 * and FormatRemark is a thin call into it. The two date functions build their line piece by piece
 * and take the month's name from the caller's function, which therefore must not be empty.
 */
#include "points/rewards/RewardTextExtension.h"

#include "foundation/dates/DateTimeExtension.h"

#include <cctype>

namespace points {

std::string RewardTextExtension::Format(const std::string& format, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Doubled braces are taken before placeholders, so "{{0}}" comes out as "{0}" and is never
        // filled in. A brace in the last position has no partner and falls through.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // j - i starts at 1, so at most five digits are read and index cannot overflow,
            // however long the number in the text is.
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && j - i < 6) {
                index = index * 10 + size_t(format[j] - '0');
                digits = true;
                ++j;
            }
            size_t close = format.find('}', j);
            bool tail = j < format.size() && (format[j] == '}' || format[j] == ':' || format[j] == ',');
            // The search for a later '{' rejects a placeholder with another opening brace before
            // its close. In "{0:a{1}" the first brace is copied as it stands, and "{1}" is then
            // replaced on its own. With no later '{', find gives npos, which is greater than
            // close.
            if (digits && tail && close != std::string::npos && index < arguments.size() &&
                format.find('{', j) > close) {
                // The argument goes straight to the output and the scan resumes after the closing
                // brace, so braces inside an argument are not expanded.
                out += arguments[index];
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string RewardTextExtension::FormatRemark(const std::string& remark, int countdownSeconds) {
    // The division drops the rest: 150 seconds give "2", and 59 give "0".
    return Format(remark, {std::to_string(countdownSeconds / 60)});
}

std::string RewardTextExtension::LineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another character, is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Only the end date's year is printed, so a period from 25 December to 5 January shows the January
// year alone.
std::string RewardTextExtension::PeriodText(foundation::DateTime start, foundation::DateTime end,
                                            const std::function<std::string(const std::string&)>& monthName,
                                            const foundation::CultureDateFormat& culture) {
    auto month = [&](foundation::DateTime time) {
        return monthName(std::to_string(unsigned(foundation::DateTimeExtension::DateOf(time).month())));
    };
    // The abbreviation is copied as it is, never read as a pattern.
    return culture.Format(start, "dd") + " " + month(start) + " - " + culture.Format(end, "dd") + " " + month(end) + " " +
           culture.Format(end, "yyyy");
}

std::string RewardTextExtension::HistoryDateText(foundation::DateTime time,
                                                 const std::function<std::string(const std::string&)>& monthName) {
    const auto& thai = foundation::CultureDateFormat::ThaiCulture();
    // The month is looked up by number and joined between separately formatted parts, so its
    // letters never pass through Format as a pattern.
    const std::string month = monthName(std::to_string(unsigned(foundation::DateTimeExtension::DateOf(time).month())));
    return thai.Format(time, "H:mm") + "\n" + thai.Format(time, "dd") + " " + month + " " + thai.Format(time, "yyyy");
}

} // namespace points
