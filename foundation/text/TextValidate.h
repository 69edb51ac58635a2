#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The checks of the forms' text. E-mail addresses follow the auth service's own rule
// (platform::backend::AccountRules), so a form never accepts an address the service refuses.
// Names match the name pattern with ICU (Unicode classes, case-sensitive); every match runs
// under MATCH_TIME_LIMIT, so input of any length ends quickly, and a match that runs out of time
// (or fails inside ICU) counts as not valid.
class TextValidate {
public:
    static constexpr const char* MatchNamePattern =
        "^[กขฃคฅฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรฤลฦวศษสหฬอฮฯะัาำิีึืฺุูเแโใไๅๆ็่้๊๋์\\p{L} \\.'\\-]+$";
    // ICU's time limit counts steps of its match engine (about a millisecond each).
    static constexpr int MATCH_TIME_LIMIT = 100;
    // A Thai number as dialled at home: a leading 0, 9 digits for a fixed line, 10 for a mobile.
    static constexpr std::size_t PHONE_MIN_DIGITS = 9;
    static constexpr std::size_t PHONE_MAX_DIGITS = 10;

    static bool IsEmail(const std::optional<std::string>& email);
    static bool IsThaiAndEng(const std::optional<std::string>& name);
    // "0" and then only ASCII digits, PHONE_MIN_DIGITS to PHONE_MAX_DIGITS in all.
    static bool IsPhoneNumber(std::string_view text);
    // Valid UTF-8 of at most maxCharacters code points (the empty text included) holding no
    // control character (NUL, the C0 and C1 ranges, DEL), no line or paragraph separator and
    // no bidirectional formatting character (marks, embeddings, overrides, isolates), which would
    // let stored text hide or reorder what others see.
    static bool IsPlainText(std::string_view text, std::size_t maxCharacters);

    // The outcome of one match, for callers and tests that must tell a timeout from a mismatch.
    enum class MatchResult { Match, NoMatch, TimedOut, Error };
    static MatchResult Match(const char* pattern, const std::string& text);
};

} // namespace foundation
