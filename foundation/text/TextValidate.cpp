#include "foundation/text/TextValidate.h"

#include "platform/backend/AccountRules.h"
#include "platform/runtime/Log.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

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
    return email && platform::backend::AccountRules::IsAcceptedEmail(*email);
}

bool TextValidate::IsThaiAndEng(const std::optional<std::string>& name) {
    return name && Match(MatchNamePattern, *name) == MatchResult::Match;
}

bool TextValidate::IsPhoneNumber(std::string_view text) {
    if (text.size() < PHONE_MIN_DIGITS || text.size() > PHONE_MAX_DIGITS || text.front() != '0') {
        return false;
    }
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool TextValidate::IsPlainText(std::string_view text, std::size_t maxCharacters) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    std::size_t count = 0;
    for (int32_t at = 0; at < length;) {
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        if (c < 0 || ++count > maxCharacters) {
            return false;
        }
        const int8_t type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
            u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) {
            return false;
        }
    }
    return true;
}

} // namespace foundation
