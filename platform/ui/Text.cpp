/*
 * Holds a text's style and per-character transforms, and measures the text lazily. Style setters
 * go through Changed, which drops the cached measurement; the next call to Measure rebuilds it and
 * fits the offset and scale arrays to the new character count. The per-character accessors call
 * Measure first, so they index arrays that match the current text. An optional animator writes
 * back through the same setters.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UIVersion.h"

namespace platform::ui {

using runtime::Vector2;

Text::~Text() = default;

void Text::SetText(std::string value) {
    if (text == value) {
        return;
    }
    text = std::move(value);
    // A new text starts with every character at rest.
    offsets.clear();
    scales.clear();
    charactersMoved = false;
    Changed();
}

void Text::SetFontSize(float value) {
    fontSize = value;
    Changed();
}

void Text::SetFontFamily(std::string value) {
    fontFamily = std::move(value);
    Changed();
}

void Text::SetBold(bool value) {
    bold = value;
    Changed();
}

void Text::SetAlignment(TextAlignment value) {
    alignment = value;
    Changed();
}

void Text::SetVerticalAlignment(TextVerticalAlignment value) {
    verticalAlignment = value;
    Changed();
}

void Text::SetWrap(bool value) {
    wrap = value;
    Changed();
}

// Markup counts as characters or not depending on this flag, so indices may shift and the old
// per-character state is dropped.
void Text::SetRichText(bool value) {
    richText = value;
    offsets.clear();
    scales.clear();
    Changed();
}

void Text::SetLineSpacing(float value) {
    lineSpacing = value;
    Changed();
}

TextMeasureRequest Text::MeasureRequest() const {
    TextMeasureRequest request;
    request.text = text;
    request.fontFamily = fontFamily;
    request.fontSize = fontSize;
    request.bold = bold;
    request.richText = richText;
    request.wrap = wrap;
    request.lineSpacing = lineSpacing;
    request.alignment = alignment;
    request.verticalAlignment = verticalAlignment;
    // Without a RectTransform the box stays 0 by 0, which means no width limit.
    if (const auto* rect = GetComponent<RectTransform>()) {
        Vector2 size = rect->Size();
        request.boxWidth = size.x;
        request.boxHeight = size.y;
    }
    return request;
}

const TextMeasurement& Text::Measure() const {
    float boxWidth = 0;
    float boxHeight = 0;
    if (const auto* rect = GetComponent<RectTransform>()) {
        Vector2 size = rect->Size();
        boxWidth = size.x;
        boxHeight = size.y;
    }
    // A resize of the rect does not pass through Changed, so the box is compared on each call. The
    // generation check catches a newly installed measurer.
    if (!measured || measuredGeneration != TextMeasurer::Generation() || boxWidth != measuredRequest.boxWidth ||
        boxHeight != measuredRequest.boxHeight) {
        measuredRequest = MeasureRequest();
        measurement = TextMeasurer::Get().Measure(measuredRequest);
        measuredGeneration = TextMeasurer::Generation();
        measured = true;
    }
    SyncCharacterArrays();
    return measurement;
}

// Does nothing while both arrays already have the measured length, so a change of font size or
// colour that leaves the count alone keeps a running letter animation. SetText empties the arrays
// first, which forces a reset even when the new text has as many characters as the old: 5 against
// 0 differs, so 5 resting entries are made.
void Text::SyncCharacterArrays() const {
    size_t count = static_cast<size_t>(measurement.characterCount > 0 ? measurement.characterCount : 0);
    if (offsets.size() == count && scales.size() == count) {
        return;
    }
    offsets.assign(count, Vector2{});
    scales.assign(count, 1.0f);
    charactersMoved = false;
    // The animator was given its count when it was created and has to follow when the text grows
    // or shrinks.
    if (animator) {
        animator->SetCharacterCount(static_cast<int>(count));
    }
}

Vector2 Text::CharacterOffset(int index) const {
    Measure();
    return index >= 0 && static_cast<size_t>(index) < offsets.size() ? offsets[static_cast<size_t>(index)] : Vector2{};
}

float Text::CharacterScale(int index) const {
    Measure();
    return index >= 0 && static_cast<size_t>(index) < scales.size() ? scales[static_cast<size_t>(index)] : 1.0f;
}

void Text::SetCharacterOffset(int index, Vector2 offset) {
    // Measuring first sizes the arrays, so an index valid for a text set just before is accepted.
    Measure();
    if (index < 0 || static_cast<size_t>(index) >= offsets.size()) {
        return;
    }
    offsets[static_cast<size_t>(index)] = offset;
    charactersMoved = true;
    // Bumps the version without calling Changed: moving a character alters the drawing but not the
    // measurement.
    UIVersion::Bump();
}

void Text::SetCharacterScale(int index, float scale) {
    Measure();
    if (index < 0 || static_cast<size_t>(index) >= scales.size()) {
        return;
    }
    scales[static_cast<size_t>(index)] = scale;
    charactersMoved = true;
    UIVersion::Bump();
}

void Text::ResetCharacterTransforms() {
    Measure();
    offsets.assign(offsets.size(), Vector2{});
    scales.assign(scales.size(), 1.0f);
    charactersMoved = false;
    UIVersion::Bump();
}

tween::CharacterAnimator& Text::CharacterAnimator() {
    if (!animator) {
        // Taken before the animator exists, so the synchronisation inside Measure has none to
        // notify yet.
        int count = CharacterCount();
        // The animator lives and dies with this text, so its setters may hold `this`.
        animator = std::make_unique<tween::CharacterAnimator>(
            count, [this](int index, float dx, float dy) { SetCharacterOffset(index, {dx, dy}); },
            [this](int index, float scale) { SetCharacterScale(index, scale); });
    }
    return *animator;
}

void Text::Changed() {
    measured = false;
    UIVersion::Bump();
}

} // namespace platform::ui
