#include "foundation/text/TextValidate.h"

#include "platform/runtime/Log.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace foundation {

namespace {

// ICU's \w also takes every alphabetic mark and the joiners; the forms' patterns mean letters,
// non-spacing marks, decimal digits and connectors only.
constexpr std::string_view WORD_CLASS = "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}";

std::string ToIcuPattern(std::string_view pattern) {
    std::string out;
    int depth = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == 'w') {
                out += depth > 0 ? std::string(WORD_CLASS) : "[" + std::string(WORD_CLASS) + "]";
            } else {
                out += pattern.substr(i, 2);
            }
            ++i;
            continue;
        }
        if (c == '[') {
            ++depth;
        } else if (c == ']' && depth > 0) {
            --depth;
        }
        out += c;
    }
    return out;
}

// Compiled once per pattern; a compiled pattern is shared by matchers on any thread.
const icu::RegexPattern* Compiled(const char* pattern) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<icu::RegexPattern>, std::less<>> cache;
    std::lock_guard lock(mutex);
    auto found = cache.find(std::string_view(pattern));
    if (found != cache.end()) {
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    // Unix lines: "$" matches before a final line feed only, not before other line ends.
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(ToIcuPattern(pattern)), UREGEX_UNIX_LINES, parseError, status));
    if (U_FAILURE(status)) {
        platform::runtime::Log::Error(std::string("TextValidate: pattern does not compile: ") + u_errorName(status));
        compiled.reset();
    }
    return cache.emplace(pattern, std::move(compiled)).first->second.get();
}

} // namespace

TextValidate::MatchResult TextValidate::Match(const char* pattern, const std::string& text) {
    const icu::RegexPattern* compiled = Compiled(pattern);
    if (!compiled) {
        return MatchResult::Error;
    }
    // Not valid UTF-8 becomes U+FFFD, which neither pattern accepts.
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status)) {
        return MatchResult::Error;
    }
    matcher->setTimeLimit(MATCH_TIME_LIMIT, status);
    // Anchored at the start by the pattern's "^"; "$" decides the end.
    bool found = matcher->lookingAt(status);
    if (status == U_REGEX_TIME_OUT) {
        return MatchResult::TimedOut;
    }
    if (U_FAILURE(status)) {
        // The backtrack stack ran out: as good as a timeout for a form field.
        return MatchResult::Error;
    }
    return found ? MatchResult::Match : MatchResult::NoMatch;
}

bool TextValidate::IsEmail(const std::optional<std::string>& email) {
    return email && Match(MatchEmailPattern, *email) == MatchResult::Match;
}

bool TextValidate::IsThaiAndEng(const std::optional<std::string>& name) {
    return name && Match(MatchNamePattern, *name) == MatchResult::Match;
}

} // namespace foundation
