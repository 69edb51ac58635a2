/*
 * Brings an HTML colour text to six or eight digits and has the render colour parser read them,
 * giving nullopt for the rest.
 */
#include "help/advicecontent/HtmlColorUtil.h"

#include "platform/render/Color.h"

#include <string>

namespace help {

std::optional<platform::runtime::Color> HtmlColorUtil::TryParse(std::string_view text) {
    // The size test comes first because front() needs a non-empty text.
    if (text.size() < 2 || text.front() != '#') return std::nullopt;
    std::string digits(text.substr(1));
    // The short forms double each digit.
    if (digits.size() == 3 || digits.size() == 4) {
        std::string longForm;
        // "#1AF" becomes "11AAFF", and "#1AF8" becomes "11AAFF88".
        for (char c : digits) longForm += std::string(2, c);
        digits = longForm;
    }
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::optional<platform::render::Color> parsed = platform::render::Color::TryParseHex(digits);
    if (!parsed) return std::nullopt;
    return platform::runtime::Color{parsed->r, parsed->g, parsed->b, parsed->a};
}

} // namespace help
