#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RichSpan.h"

namespace platform::render {

// The app's rich-text tags turned into plain text plus styled ranges. The text is never handed
// to a markup parser, so nothing a user types can become markup; anything that is not one of
// the known tags, well formed, stays as literal text.
class RichText {
public:
    static constexpr float MAX_SIZE_PX = 512.0f;

    static RichText Parse(std::string_view source);

    const std::string& Plain() const { return plain; }
    const std::vector<RichSpan>& Spans() const { return spans; }

private:
    std::string plain;
    std::vector<RichSpan> spans;
};

} // namespace platform::render
