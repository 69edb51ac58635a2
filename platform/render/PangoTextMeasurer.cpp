/*
 * Answers the ui layer's questions about text size, line and character counts from the layouts in
 * a shared TextLayoutCache. Measure turns the request into a render style with StyleOf, gets the
 * layout for that text, style and box, and copies the figures out of it. SceneRenderer builds its
 * styles with StyleOf too, which keeps measuring and drawing in step.
 */
#include "platform/render/PangoTextMeasurer.h"

#include <algorithm>

#include "platform/render/TextLayoutCache.h"

namespace platform::render {

PangoTextMeasurer::PangoTextMeasurer(std::shared_ptr<TextLayoutCache> layouts) : layouts(std::move(layouts)) {}

// A request field that affects layout has to be copied here, or measuring and drawing both miss
// it. An alignment outside the listed values leaves the style's default.
TextStyle PangoTextMeasurer::StyleOf(const ui::TextMeasureRequest& request) {
    TextStyle style;
    style.family = request.fontFamily;
    style.sizePx = request.fontSize;
    style.bold = request.bold;
    style.wrap = request.wrap;
    style.lineHeight = request.lineSpacing;
    style.richText = request.richText;
    switch (request.alignment) {
    case ui::TextAlignment::Left: style.align = TextAlign::Left; break;
    case ui::TextAlignment::Center: style.align = TextAlign::Center; break;
    case ui::TextAlignment::Right: style.align = TextAlign::Right; break;
    }
    switch (request.verticalAlignment) {
    case ui::TextVerticalAlignment::Top: style.verticalAlign = TextVerticalAlign::Top; break;
    case ui::TextVerticalAlignment::Middle: style.verticalAlign = TextVerticalAlign::Middle; break;
    case ui::TextVerticalAlignment::Bottom: style.verticalAlign = TextVerticalAlign::Bottom; break;
    }
    return style;
}

ui::TextMeasurement PangoTextMeasurer::Measure(const ui::TextMeasureRequest& request) const {
    auto layout = layouts->Get(request.text, StyleOf(request), request.boxWidth, request.boxHeight);
    ui::TextMeasurement m;
    m.characterCount = layout->CharacterCount();
    if (m.characterCount == 0) {
        // As the ui layer counts an empty text: no lines, no size.
        return m;
    }
    const std::vector<int>& starts = layout->LineStarts();
    m.lineCount = layout->LineCount();
    m.firstLineStart = starts.empty() ? 0 : starts[0];
    int nextLine = starts.size() > 1 ? starts[1] : m.characterCount;
    // The end is the index of the line's last character, not one past it: starts 0 and 6 give 5,
    // and so does a single line of 6 characters. The max keeps it from falling before the start.
    m.firstLineEnd = std::max(m.firstLineStart, nextLine - 1);
    Rect bounds = layout->Bounds();
    m.preferredSize = {bounds.width, bounds.height};
    return m;
}

} // namespace platform::render
