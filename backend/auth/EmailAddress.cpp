/*
 * Trims and lower-cases an address in one pass, then checks the domain and the local part
 * separately, returning nullopt at the first broken rule.
 */
#include "backend/auth/EmailAddress.h"

namespace backend::auth {

std::optional<std::string> EmailAddress::Normalise(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    auto last = text.find_last_not_of(" \t\r\n");
    std::string address = text.substr(first, last - first + 1);
    if (address.size() > 254) return std::nullopt;
    for (char& c : address) {
        unsigned char u = static_cast<unsigned char>(c);
        // Refuses inner blanks, control characters and non-ASCII bytes; the unsigned cast keeps
        // bytes from 0x80 up from comparing as negative.
        if (u <= 0x20 || u >= 0x7f) return std::nullopt;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    auto at = address.find('@');
    // Exactly one @ is allowed, and not in front, so the local part is never empty when its front
    // and back are read below.
    if (at == 0 || at == std::string::npos || address.find('@', at + 1) != std::string::npos) return std::nullopt;
    if (at > 64) return std::nullopt;
    std::string domain = address.substr(at + 1);
    auto dot = domain.rfind('.');
    // At least two characters must follow the last dot: "a.b" gives 1 + 3 > 3 and fails, "a.bc"
    // gives 4 > 4 and passes.
    if (dot == std::string::npos || dot == 0 || dot + 3 > domain.size()) return std::nullopt;
    if (domain.find("..") != std::string::npos || domain.front() == '-' || domain.back() == '-') return std::nullopt;
    for (char c : domain) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!ok) return std::nullopt;
    }
    static constexpr std::string_view LOCAL_SPECIALS = "!#$%&'*+-/=?^_`{|}~.";
    std::string_view local(address.data(), at);
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) return std::nullopt;
    for (char c : local) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || LOCAL_SPECIALS.find(c) != std::string_view::npos;
        if (!ok) return std::nullopt;
    }
    return address;
}

} // namespace backend::auth
