/*
 * Decides whether an e-mail address or a password is acceptable, keeping no state between calls.
 * An address is trimmed, cut at its first @ and handed to IsLocalPart and IsDomain, which both
 * split at dots through EveryDotPart; IsAcceptedEmail is NormaliseEmail with the text dropped.
 * Passwords and character counts go through EachCodePoint, which decodes UTF-8 and passes each
 * code point to a visitor that counts it and may refuse it.
 */
#include "platform/backend/AccountRules.h"

namespace platform::backend {

namespace {

constexpr std::size_t MAX_LOCAL_LENGTH = 64;
constexpr std::size_t MAX_LABEL_LENGTH = 63;
constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view LOCAL_SPECIALS = "!#$%&'*+-/=?^_`{|}~";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits text at each dot and hands every part to accept; false as soon as one part fails.
template <class Accept> bool EveryDotPart(std::string_view text, Accept accept) {
    // The loop ends at the first part with no dot after it, so text without a dot is one part and
    // empty text is one empty part. For "a." start becomes 2, equal to the size, where substr
    // still gives an empty view, so accept also sees the empty part after a last dot.
    for (std::size_t start = 0;;) {
        std::size_t dot = text.find('.', start);
        if (!accept(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool IsLocalPart(std::string_view local) {
    if (local.empty() || local.size() > MAX_LOCAL_LENGTH) return false;
    return EveryDotPart(local, [](std::string_view atom) {
        if (atom.empty()) return false;   // a dot first, last or twice
        for (char c : atom) {
            if (!IsLetter(c) && !IsDigit(c) && LOCAL_SPECIALS.find(c) == std::string_view::npos) return false;
        }
        return true;
    });
}

bool IsLabel(std::string_view label) {
    if (label.empty() || label.size() > MAX_LABEL_LENGTH || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
        if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
    }
    return true;
}

// Top-level domains are letters, or punycode for the others ("xn--o3cw4h" is .ไทย).
bool IsTopLevelLabel(std::string_view label) {
    if (label.size() > 4 && (label.substr(0, 4) == "xn--" || label.substr(0, 4) == "XN--")) return true;
    if (label.size() < 2) return false;
    for (char c : label) {
        if (!IsLetter(c)) return false;
    }
    return true;
}

bool IsDomain(std::string_view domain) {
    std::size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    // The order matters: IsTopLevelLabel accepts a punycode label on its prefix alone, so its
    // characters, length and end hyphens must have passed IsLabel first.
    return EveryDotPart(domain, IsLabel) && IsTopLevelLabel(domain.substr(lastDot + 1));
}

struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;   // below it the sequence is overlong
};

std::optional<Lead> ReadLead(unsigned char byte) {
    if (byte < 0x80) return Lead{1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return Lead{2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return Lead{3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return Lead{4, byte & 0x07u, 0x10000};
    return std::nullopt;   // a continuation byte or 0xF8..0xFF
}

// Calls visit with each code point; false for text that is not valid UTF-8.
template <class Visit> bool EachCodePoint(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) {
        auto lead = ReadLead(static_cast<unsigned char>(text[at]));
        // at is below the size here, so the subtraction cannot wrap; a sequence cut off by the end
        // fails before a byte past it is read.
        if (!lead || text.size() - at < lead->length) return false;
        char32_t codePoint = lead->bits;
        for (std::size_t i = 1; i < lead->length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E0 B8 81 starts from 0, becomes 0x38 and then
            // 0xE01.
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // The bytes C0 80 pass the bit tests but decode to 0, below the 0x80 set for a two-byte
        // lead, so they are refused here.
        if (codePoint < lead->smallest || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return false;
        if (!visit(codePoint)) return false;
        at += lead->length;
    }
    return true;
}

bool IsControl(char32_t codePoint) { return codePoint <= 0x1F || (codePoint >= 0x7F && codePoint <= 0x9F); }

} // namespace

std::optional<std::string> AccountRules::NormaliseEmail(std::string_view text) {
    std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view address = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    if (address.size() > MAX_EMAIL_LENGTH) return std::nullopt;
    std::size_t at = address.find('@');
    // A second @ stays in the domain part, where IsLabel refuses it.
    if (at == std::string_view::npos || !IsLocalPart(address.substr(0, at)) || !IsDomain(address.substr(at + 1))) {
        return std::nullopt;
    }
    std::string normalised(address);
    for (char& c : normalised) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return normalised;
}

bool AccountRules::IsAcceptedEmail(std::string_view text) { return NormaliseEmail(text).has_value(); }

std::optional<std::size_t> AccountRules::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    auto counted = [&count](char32_t) {
        ++count;
        return true;
    };
    // This visitor never refuses, so false can only mean malformed UTF-8; empty text gives a count
    // of 0, not nullopt.
    if (!EachCodePoint(text, counted)) return std::nullopt;
    return count;
}

bool AccountRules::IsAcceptedPassword(std::string_view password) {
    std::size_t count = 0;
    auto printable = [&count](char32_t codePoint) {
        ++count;
        return !IsControl(codePoint);
    };
    // EachCodePoint is false for bad UTF-8 and for a control character alike, and must run first
    // because it fills count.
    return EachCodePoint(password, printable) && count >= MIN_PASSWORD_CHARACTERS;
}

} // namespace platform::backend
