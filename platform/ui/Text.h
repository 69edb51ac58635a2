#pragma once

#include "platform/runtime/Vector2.h"
#include "platform/tween/CharacterAnimator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextMeasurement.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// A UTF-8 text drawn in its RectTransform. Rich text understands <b>, <i>, <color=#RRGGBB[AA]>
// and <size=N>. Each character (grapheme cluster, see TextMeasurement) can be moved and scaled
// for letter animations: offsets are in local units, y up; scale 1 is rest. Not a raycast
// target by default, so a label never swallows a tap meant for what lies under it.
class Text : public Graphic {
public:
    static constexpr const char* DEFAULT_FONT = "Loma";
    static constexpr const char* HEADING_FONT = "Noto Sans Thai";

    Text() : Graphic(false) {}
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    const std::string& FontFamily() const { return fontFamily; }
    void SetFontFamily(std::string value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value);
    TextVerticalAlignment VerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(TextVerticalAlignment value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    // Baseline distance as a multiple of the font size.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);

    // Measured through TextMeasurer in the current rect, cached until something changes.
    const TextMeasurement& Measure() const;
    TextMeasureRequest MeasureRequest() const;
    int CharacterCount() const { return Measure().characterCount; }
    int LineCount() const { return Measure().lineCount; }
    int FirstLineStart() const { return Measure().firstLineStart; }
    int FirstLineEnd() const { return Measure().firstLineEnd; }
    runtime::Vector2 PreferredSize() const { return Measure().preferredSize; }

    // Per-character state, CharacterCount() entries (resized, back at rest, when the text
    // changes). Out-of-range indices are ignored.
    runtime::Vector2 CharacterOffset(int index) const;
    float CharacterScale(int index) const;
    void SetCharacterOffset(int index, runtime::Vector2 offset);
    void SetCharacterScale(int index, float scale);
    void ResetCharacterTransforms();
    // Any character moved or scaled away from rest.
    bool HasCharacterTransforms() const { return charactersMoved; }
    // The tween driver of the per-character state; created on first use, lives with the text.
    tween::CharacterAnimator& CharacterAnimator();

private:
    void Changed();
    void SyncCharacterArrays() const;

    std::string text;
    float fontSize = 38;
    std::string fontFamily = DEFAULT_FONT;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    bool wrap = true;
    bool richText = false;
    float lineSpacing = 1.4f;

    mutable TextMeasurement measurement;
    mutable TextMeasureRequest measuredRequest;
    mutable uint64_t measuredGeneration = 0;
    mutable bool measured = false;

    mutable std::vector<runtime::Vector2> offsets;
    mutable std::vector<float> scales;
    mutable bool charactersMoved = false;
    std::unique_ptr<tween::CharacterAnimator> animator;
};

} // namespace platform::ui
