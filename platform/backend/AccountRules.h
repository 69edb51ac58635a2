#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::backend {

// The e-mail addresses and passwords the auth service accepts for an e-mail account, so a form
// can refuse exactly what the service would refuse.
//
// An address, once blanks around it are trimmed, is local@domain in ASCII, at most 254
// characters: the local part (at most 64) is dot-separated runs of letters, digits and
// !#$%&'*+-/=?^_`{|}~; the domain is two or more dot-separated labels of at most 63 letters,
// digits and inner hyphens ("_" is no domain character), the last one of two or more letters
// or a punycode "xn--" label. Capitals are accepted and stand for small letters.
//
// A password is valid UTF-8 of at least MIN_PASSWORD_CHARACTERS characters (code points: a Thai
// letter, a tone mark and an emoji each count one), none of them a control character
// (U+0000-U+001F, U+007F-U+009F). Spaces count; nothing is trimmed.
class AccountRules {
public:
    static constexpr std::size_t MIN_PASSWORD_CHARACTERS = 6;
    static constexpr std::size_t MAX_EMAIL_LENGTH = 254;

    static bool IsAcceptedEmail(std::string_view text);
    // The address as the service keeps it (trimmed, small letters), or nullopt when not accepted.
    static std::optional<std::string> NormaliseEmail(std::string_view text);

    static bool IsAcceptedPassword(std::string_view password);
    // Code points of valid UTF-8 (overlong forms, surrogates, values past U+10FFFF and cut
    // sequences are not); nullopt otherwise.
    static std::optional<std::size_t> CharacterCount(std::string_view text);
};

} // namespace platform::backend
