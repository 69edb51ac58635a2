#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/CharacterTransform.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace platform::render {

// A text shaped and broken into lines once (Pango, with Thai word breaking), then drawn many
// times. A "character" is a grapheme cluster: a Thai consonant with its vowel and tone marks
// counts as one and is never split. Coordinates are logical px relative to the box's top-left.
class TextLayout {
public:
    // boxWidth <= 0: no width limit (no wrapping, no ellipsis). boxHeight <= 0: no vertical
    // alignment. Invalid UTF-8 is replaced, never rejected.
    TextLayout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const TextStyle& Style() const { return style; }
    // The shown text: rich-text tags removed.
    const std::string& Text() const { return text; }
    float BoxWidth() const { return boxWidth; }
    float BoxHeight() const { return boxHeight; }

    // The laid-out block (aligned in the box); its size is the text's measured size.
    Rect Bounds() const { return bounds; }
    // Where the glyphs put ink, in the same coordinates; marks may reach past Bounds(). Made on
    // first use.
    Rect InkBounds() const;
    // An empty text still has one (empty) line, as tall as a line of its font.
    int LineCount() const { return static_cast<int>(lineStarts.size()); }
    // The index of each line's first character.
    const std::vector<int>& LineStarts() const { return lineStarts; }
    int CharacterCount() const { return static_cast<int>(characterBytes.size()); }
    // Byte offset of a character in Text(); Text().size() for CharacterCount().
    size_t CharacterByteOffset(int character) const;
    // The character holding a byte offset of Text().
    int CharacterAtByte(size_t byteOffset) const;
    // Each character's box (advance width by line height); zero width where it has no glyph.
    const std::vector<Rect>& CharacterBounds() const;
    bool IsEllipsized() const;
    // About what the layout holds in memory, Pango's share included (measured: a fixed part and a
    // part per byte of text); for caches that are bounded by bytes.
    size_t MemoryBytes() const;

    // Draws with the text's top-left box corner at origin. An empty perCharacter draws it whole;
    // otherwise character i gets perCharacter[i] (missing entries: unmoved).
    void Render(cairo_t* cr, Point origin, Color color, double alpha,
                std::span<const CharacterTransform> perCharacter = {}) const;

private:
    struct Piece;
    void BuildRunPieces();
    void BuildCharacterPieces() const;
    void DrawPiece(cairo_t* cr, const Piece& piece, Color color, double alpha) const;

    TextStyle style;
    std::string text;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    PangoLayout* layout = nullptr;
    Point offset;           // where the Pango layout's origin sits in the box
    Rect bounds;
    std::vector<int> lineStarts;
    std::vector<size_t> characterBytes;
    std::vector<Piece> runPieces;
    // Built on first per-character use.
    mutable std::vector<Piece> characterPieces;
    mutable std::vector<Rect> characterBounds;
    mutable bool charactersBuilt = false;
    mutable Rect inkBounds;
    mutable bool inkMeasured = false;
};

} // namespace platform::render
