#pragma once

#include <optional>
#include <string>

namespace foundation {

// First letter up or down: how enumeration names travel to and from the backend (DiaryMood <->
// diaryMood). Texts are UTF-8; the first character is one code point, mapped by ICU's simple
// case mapping, the rest is unchanged.
class StringExtensions {
public:
    // ArgumentNullException naming "input" when missing; ArgumentException "input cannot be
    // empty" naming "input" when empty.
    static std::string FirstCharToUpper(const std::optional<std::string>& input);
    static std::string FirstCharToLower(const std::optional<std::string>& input);

private:
    static std::string MapFirstChar(const std::optional<std::string>& input, bool upper);
};

} // namespace foundation
