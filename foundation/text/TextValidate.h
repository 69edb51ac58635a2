#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace foundation {

// The form patterns for e-mail addresses and names, matched by ICU (Unicode classes,
// case-sensitive). Every match runs under MATCH_TIME_LIMIT, so input of any length ends
// quickly; a match that runs out of time (or fails inside ICU) counts as not valid.
class TextValidate {
public:
    static constexpr const char* MatchEmailPattern =
        "^(([\\w-]+\\.)+[\\w-]+|([a-zA-Z]{1}|[\\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\\w-]+\\.)+[a-zA-Z]{2,4})$";
    static constexpr const char* MatchNamePattern =
        "^[กขฃคฅฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรฤลฦวศษสหฬอฮฯะัาำิีึืฺุูเแโใไๅๆ็่้๊๋์\\p{L} \\.'\\-]+$";
    // ICU's time limit counts steps of its match engine (about a millisecond each).
    static constexpr int MATCH_TIME_LIMIT = 100;

    static bool IsEmail(const std::optional<std::string>& email);
    static bool IsThaiAndEng(const std::optional<std::string>& name);

    // The outcome of one match, for callers and tests that must tell a timeout from a mismatch.
    enum class MatchResult { Match, NoMatch, TimedOut, Error };
    static MatchResult Match(const char* pattern, const std::string& text);
};

} // namespace foundation
