#pragma once

#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace points {

// How reward texts from the backend are shown.
class RewardTextExtension {
public:
    // A format text with numbered placeholders: "{n}" (also "{n:...}" or "{n,...}") becomes
    // arguments[n], "{{" and "}}" become single braces. Content comes from the backend's
    // operators, so anything else (a stray brace, a number without an argument) stays as written
    // instead of failing the screen.
    static std::string Format(const std::string& format, const std::vector<std::string>& arguments);
    // The remark with the whole minutes of the countdown in place of {0}.
    static std::string FormatRemark(const std::string& remark, int countdownSeconds);
    // Every two-character sequence backslash-n becomes a line break.
    static std::string LineBreaks(const std::string& text);
    // "dd <start month> - dd <end month> yyyy" in the culture; monthName gives the abbreviation
    // for a month number as text ("1" to "12").
    static std::string PeriodText(foundation::DateTime start, foundation::DateTime end,
                                  const std::function<std::string(const std::string&)>& monthName,
                                  const foundation::CultureDateFormat& culture = DeviceCulture());
    // "H:mm", a line break, then "dd <month> yyyy" in the Thai culture (Buddhist-era year).
    static std::string HistoryDateText(foundation::DateTime time,
                                       const std::function<std::string(const std::string&)>& monthName);
    // The device's culture: the app's users set their phones to Thai.
    static const foundation::CultureDateFormat& DeviceCulture() { return foundation::CultureDateFormat::ThaiCulture(); }
};

} // namespace points
