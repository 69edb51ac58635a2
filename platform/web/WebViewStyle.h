#pragma once

#include "platform/runtime/Color.h"

#include <string>

namespace platform::web {

// How a shown page looks. The app fills it from its theme; the defaults only keep a page
// readable when nobody does.
struct WebViewStyle {
    std::string headingFont = "Noto Sans Thai";
    std::string bodyFont = "Loma";
    float heading1Size = 56;
    float heading2Size = 44;
    float heading3Size = 40;
    float bodySize = 38;
    float lineSpacing = 1.4f;
    runtime::Color headingColor{0.14f, 0.15f, 0.29f, 1};
    runtime::Color textColor{0.14f, 0.15f, 0.29f, 1};
    runtime::Color background{1, 1, 1, 1};
    float cornerRadius = 0;
    float padding = 48;
    float blockSpacing = 24;
    float listIndent = 48;
    std::string bullet = "\u2022";
};

} // namespace platform::web
