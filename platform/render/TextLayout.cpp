/*
 * Shapes a string into a Pango layout once, in the constructor, and then draws it from lists of
 * glyph pieces. The constructor repairs the text, sets attributes, width and alignment, measures
 * the block, and records character starts, line starts and one piece per run. Whole-text drawing
 * uses those run pieces. Per-character drawing and CharacterBounds first split the same runs into
 * character pieces, which are kept for later calls. Pieces stay in Pango layout coordinates, while
 * all bounds have the box offset added.
 */
#include "platform/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RichText.h"

namespace platform::render {

namespace {

// One font map and context per thread (Pango objects are not thread-safe). Metrics are unhinted
// so that a layout measured once draws identically at any target scale.
class ThreadPango {
public:
    ThreadPango() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // Keeps fractional glyph positions; rounding them to whole units would tie the spacing to
        // one scale.
        pango_context_set_round_glyph_positions(context, FALSE);
    }
    ~ThreadPango() {
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    static PangoContext* Context() {
        // Built on a thread's first call and destroyed when that thread ends. The caller borrows
        // the context and must not unref it.
        thread_local ThreadPango pango;
        return pango.context;
    }

private:
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
};

constexpr double PS = PANGO_SCALE;

// Pango counts in 1/1024 px, so 1.5 px becomes 1536.
int ToPango(double logical) { return static_cast<int>(std::lround(logical * PS)); }

// Pango color channels have 16 bits: 0.5 becomes 32768. Clamping first keeps a value outside 0 to
// 1 from wrapping in the cast.
guint16 Channel16(float v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

// Every later step walks the text by UTF-8 character or indexes it by byte, so bad bytes are
// replaced first. A NUL inside the given range fails the validation too.
std::string ValidUtf8(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::string(text);
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

// Applies the attribute to the bytes from start up to, not including, end; npos means to the end
// of the text. The list owns the attribute afterwards, so the caller must not free it.
void Insert(PangoAttrList* list, PangoAttribute* attr, size_t start, size_t end) {
    attr->start_index = static_cast<guint>(start);
    attr->end_index = end == std::string::npos ? PANGO_ATTR_INDEX_TO_TEXT_END : static_cast<guint>(end);
    pango_attr_list_insert(list, attr);
}

// Thai and Lao sara am are spacing marks: one grapheme with the consonant before them (and the
// shaper draws part of them over it), though Pango puts a cursor stop in front of them.
bool ExtendsCluster(gunichar c) { return c == 0x0E33 || c == 0x0EB3; }

struct GlyphStringDeleter {
    void operator()(PangoGlyphString* glyphs) const { pango_glyph_string_free(glyphs); }
};

} // namespace

// Glyphs drawn in one call: either a whole run, whose glyphs belong to the layout, or one
// character's part of a run, whose glyphs are copied into ownedGlyphs.
struct TextLayout::Piece {
    PangoFont* font = nullptr;       // owned by the layout's runs
    // Points into the run or at ownedGlyphs. Moving a Piece keeps it valid, since the glyph string
    // itself stays where it is.
    PangoGlyphString* glyphs = nullptr;
    std::unique_ptr<PangoGlyphString, GlyphStringDeleter> ownedGlyphs;
    double x = 0.0;                  // left of the first glyph, Pango layout coordinates (px)
    double baseline = 0.0;
    // Set when a color or alpha attribute covers the run; color then takes the place of the one
    // given to Render.
    bool hasColor = false;
    Color color;
    // Stays -1 in run pieces, which are not tied to one character.
    int character = -1;
};

// The order matters: span offsets count bytes of the plain text, so tags are parsed out first, and
// the extents are read only after every setting that can change them.
TextLayout::TextLayout(std::string_view source, const TextStyle& style, float boxWidth, float boxHeight)
    : style(style), boxWidth(boxWidth), boxHeight(boxHeight) {
    std::string valid = ValidUtf8(source);
    RichText rich = style.richText ? RichText::Parse(valid) : RichText();
    text = style.richText ? rich.Plain() : std::move(valid);

    layout = pango_layout_new(ThreadPango::Context());
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.c_str());
    // An absolute size is in px rather than points, so no DPI setting scales it. The floor of 1 px
    // keeps zero and negative sizes away from Pango.
    pango_font_description_set_absolute_size(font, std::max(1.0f, style.sizePx) * PS);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description.
    pango_font_description_free(font);

    PangoAttrList* attrs = pango_attr_list_new();
    // The style's line height is a multiple of the font size: 1.5 at 40 px gives 60 px. At zero or
    // below, the font's own line height stays.
    if (style.lineHeight > 0.0f)
        Insert(attrs, pango_attr_line_height_new_absolute(ToPango(style.lineHeight * style.sizePx)), 0, std::string::npos);
    for (const RichSpan& span : rich.Spans()) {
        switch (span.kind) {
        case RichSpan::Kind::Bold:
            Insert(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.start, span.end);
            break;
        case RichSpan::Kind::Italic:
            Insert(attrs, pango_attr_style_new(PANGO_STYLE_ITALIC), span.start, span.end);
            break;
        case RichSpan::Kind::Color:
            // Pango keeps the color and its alpha in separate attributes, so one span needs two
            // over the same bytes. RunColor joins them again.
            Insert(attrs, pango_attr_foreground_new(Channel16(span.color.r), Channel16(span.color.g), Channel16(span.color.b)),
                   span.start, span.end);
            Insert(attrs, pango_attr_foreground_alpha_new(Channel16(span.color.a)), span.start, span.end);
            break;
        case RichSpan::Kind::Size:
            Insert(attrs, pango_attr_size_new_absolute(ToPango(span.sizePx)), span.start, span.end);
            // A bigger run needs its own line height, or its line would overlap the one above.
            if (style.lineHeight > 0.0f)
                Insert(attrs, pango_attr_line_height_new_absolute(ToPango(style.lineHeight * span.sizePx)), span.start,
                       span.end);
            break;
        }
    }
    // Pango would wrap a too-long word right before a sara am, tearing the grapheme apart.
    for (const char* q = text.c_str(); *q; q = g_utf8_next_char(q)) {
        // A mark at the very start has no character before it to hold on to.
        if (q == text.c_str() || !ExtendsCluster(g_utf8_get_char(q))) continue;
        // The range covers both characters: a Thai consonant and its sara am take 3 bytes each, so
        // 6 in all.
        const char* before = g_utf8_prev_char(q);
        Insert(attrs, pango_attr_allow_breaks_new(FALSE), static_cast<size_t>(before - text.c_str()),
               static_cast<size_t>(g_utf8_next_char(q) - text.c_str()));
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    PangoAlignment alignment = style.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                               : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout, alignment);
    PangoEllipsizeMode ellipsize = style.ellipsize == TextEllipsize::Start    ? PANGO_ELLIPSIZE_START
                                   : style.ellipsize == TextEllipsize::Middle ? PANGO_ELLIPSIZE_MIDDLE
                                   : style.ellipsize == TextEllipsize::End    ? PANGO_ELLIPSIZE_END
                                                                              : PANGO_ELLIPSIZE_NONE;
    // Pango gets a width only when it has to wrap or shorten. Otherwise lines keep their full
    // length and may reach past the box.
    bool widthSet = boxWidth > 0.0f && (style.wrap || ellipsize != PANGO_ELLIPSIZE_NONE);
    if (widthSet) {
        pango_layout_set_width(layout, ToPango(boxWidth));
        // Breaks between words where possible, and inside a word only when it is too long for a
        // line.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout, ellipsize);
        // Wrapped text ellipsizes at the last line that fits the box; unwrapped text keeps one
        // line per paragraph.
        if (ellipsize != PANGO_ELLIPSIZE_NONE)
            pango_layout_set_height(layout, style.wrap && boxHeight > 0.0f ? ToPango(boxHeight) : -1);
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    PangoRectangle logical;
    // Logical extents measure advances and line heights, not ink, so the block does not shift with
    // the shape of its letters.
    pango_layout_get_extents(layout, nullptr, &logical);
    Rect block{static_cast<float>(logical.x / PS), static_cast<float>(logical.y / PS),
               static_cast<float>(logical.width / PS), static_cast<float>(logical.height / PS)};
    // Pango aligns lines within its width; without one, place the block in the box ourselves.
    if (!widthSet && boxWidth > 0.0f) {
        // In a 200 px box, a 120 px block starts at 40 when centered and at 80 when right-aligned.
        // A block wider than the box makes this negative and sticks out on both sides, or on the
        // left.
        float free = boxWidth - block.width;
        float factor = style.align == TextAlign::Center ? 0.5f : style.align == TextAlign::Right ? 1.0f : 0.0f;
        offset.x = free * factor - block.x;
    }
    if (boxHeight > 0.0f) {
        float factor = style.verticalAlign == TextVerticalAlign::Middle   ? 0.5f
                       : style.verticalAlign == TextVerticalAlign::Bottom ? 1.0f
                                                                          : 0.0f;
        // A 60 px block in a 100 px box moves down by 20 for Middle and 40 for Bottom. Subtracting
        // block.y cancels the block's own start inside the layout.
        offset.y = (boxHeight - block.height) * factor - block.y;
    }
    bounds = {block.x + offset.x, block.y + offset.y, block.width, block.height};

    // Characters are grapheme clusters: Pango's cursor positions.
    int attrCount = 0;
    // Pango gives one entry per code point plus one for the end of the text, so c counts code
    // points while p walks bytes.
    const PangoLogAttr* logAttrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int c = 0; p < end && c < attrCount; ++c) {
        // The first code point starts a character whatever it is, so that byte 0 belongs to one. A
        // Thai consonant with a tone mark, followed by another consonant, gives the starts 0 and
        // 6.
        if ((logAttrs[c].is_cursor_position && !ExtendsCluster(g_utf8_get_char(p))) || characterBytes.empty())
            characterBytes.push_back(static_cast<size_t>(p - text.data()));
        p = g_utf8_next_char(p);
    }
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        auto* layoutLine = static_cast<PangoLayoutLine*>(line->data);
        // Needs characterBytes complete. The one line of an empty text maps to character 0, though
        // no such character exists.
        lineStarts.push_back(CharacterAtByte(static_cast<size_t>(layoutLine->start_index)));
    }
    // The run pieces point into the layout, so the layout must not be changed after this.
    BuildRunPieces();
}

TextLayout::~TextLayout() {
    // The run pieces still point into the layout here, but destroying them frees only glyphs they
    // own.
    if (layout) g_object_unref(layout);
}

// With clamping at both ends, the offsets of i and i + 1 enclose the bytes of character i, the
// last one included.
size_t TextLayout::CharacterByteOffset(int character) const {
    if (character < 0) return 0;
    if (character >= CharacterCount()) return text.size();
    return characterBytes[static_cast<size_t>(character)];
}

// Picks the last start at or before the offset: with starts 0, 3 and 9, byte 5 gives 1 and byte 20
// gives 2. Without characters the result is 0, which is no valid index.
int TextLayout::CharacterAtByte(size_t byteOffset) const {
    auto after = std::upper_bound(characterBytes.begin(), characterBytes.end(), byteOffset);
    if (after == characterBytes.begin()) return 0;
    return static_cast<int>(after - characterBytes.begin()) - 1;
}

bool TextLayout::IsEllipsized() const { return pango_layout_is_ellipsized(layout); }

namespace {

// Runs of the layout in order, with their position in layout coordinates (px).
template <class Visit> void ForEachRun(PangoLayout* layout, Visit visit) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        // Pango reports a null run at the end of each line. In a do-while loop, continue still
        // runs the condition, so the iterator moves on.
        if (!run) continue;
        PangoRectangle runLogical, lineLogical;
        pango_layout_iter_get_run_extents(iter, nullptr, &runLogical);
        pango_layout_iter_get_line_extents(iter, nullptr, &lineLogical);
        double baseline = pango_layout_iter_get_baseline(iter) / PS;
        // These positions are in px, but the glyph widths inside the run are still in Pango units.
        visit(run, runLogical.x / PS, baseline, lineLogical.y / PS, lineLogical.height / PS);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
}

// Reads back the color attributes that cover a run. Either one alone sets hasColor, and with
// neither both arguments keep the caller's values.
void RunColor(const PangoLayoutRun* run, bool& hasColor, Color& color) {
    for (GSList* a = run->item->analysis.extra_attrs; a; a = a->next) {
        auto* attr = static_cast<PangoAttribute*>(a->data);
        if (attr->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& c = reinterpret_cast<PangoAttrColor*>(attr)->color;
            hasColor = true;
            color.r = c.red / 65535.0f;
            color.g = c.green / 65535.0f;
            color.b = c.blue / 65535.0f;
        } else if (attr->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            hasColor = true;
            color.a = reinterpret_cast<PangoAttrInt*>(attr)->value / 65535.0f;
        }
    }
}

} // namespace

void TextLayout::BuildRunPieces() {
    ForEachRun(layout, [&](PangoLayoutRun* run, double x, double baseline, double, double) {
        Piece piece;
        piece.font = run->item->analysis.font;
        piece.glyphs = run->glyphs;
        piece.x = x;
        piece.baseline = baseline;
        RunColor(run, piece.hasColor, piece.color);
        runPieces.push_back(std::move(piece));
    });
}

// Splits each run into one piece per character and measures the character boxes, on the first call
// only. It fills mutable members from a const method, so first use must not happen on two threads
// at once.
void TextLayout::BuildCharacterPieces() const {
    if (charactersBuilt) return;
    charactersBuilt = true;
    characterBounds.assign(characterBytes.size(), Rect{});
    // Marks characters that have glyphs. A zero width could not tell, since a glyph may have no
    // advance.
    std::vector<bool> seen(characterBytes.size(), false);
    ForEachRun(layout, [&](PangoLayoutRun* run, double runX, double baseline, double lineTop, double lineHeight) {
        bool hasColor = false;
        Color color;
        RunColor(run, hasColor, color);
        PangoGlyphString* glyphs = run->glyphs;
        double x = runX;
        int g = 0;
        while (g < glyphs->num_glyphs) {
            // log_clusters count bytes from the start of the run's item, so the item's offset is
            // added to get a byte of the whole text.
            int character = CharacterAtByte(static_cast<size_t>(run->item->offset + glyphs->log_clusters[g]));
            int first = g;
            double width = 0.0;
            // Gathers neighboring glyphs of one character, such as a consonant and its tone mark,
            // so they move together. Advances of 20 and 0 give a width of 20.
            while (g < glyphs->num_glyphs &&
                   CharacterAtByte(static_cast<size_t>(run->item->offset + glyphs->log_clusters[g])) == character) {
                width += glyphs->glyphs[g].geometry.width / PS;
                ++g;
            }
            Piece piece;
            piece.font = run->item->analysis.font;
            piece.ownedGlyphs.reset(pango_glyph_string_new());
            piece.glyphs = piece.ownedGlyphs.get();
            // Allocates both arrays, which the two copies below then fill.
            pango_glyph_string_set_size(piece.glyphs, g - first);
            std::memcpy(piece.glyphs->glyphs, glyphs->glyphs + first, sizeof(PangoGlyphInfo) * static_cast<size_t>(g - first));
            // Copied as they are: the values still count from the start of the run, not of this
            // piece.
            std::memcpy(piece.glyphs->log_clusters, glyphs->log_clusters + first, sizeof(int) * static_cast<size_t>(g - first));
            piece.x = x;
            piece.baseline = baseline;
            piece.hasColor = hasColor;
            piece.color = color;
            piece.character = character;
            characterPieces.push_back(std::move(piece));

            // The piece stays in layout coordinates, but its box gets the offset to match
            // Bounds().
            Rect box{static_cast<float>(x + offset.x), static_cast<float>(lineTop + offset.y), static_cast<float>(width),
                     static_cast<float>(lineHeight)};
            auto index = static_cast<size_t>(character);
            if (!seen[index]) {
                characterBounds[index] = box;
                seen[index] = true;
            } else {
                // A character spread over two runs, as when a style changes inside it, gets one
                // box around both: 10 to 18 and 18 to 25 give x 10 and width 15. Top and height
                // stay those of the part met first.
                Rect& b = characterBounds[index];
                float left = std::min(b.x, box.x), right = std::max(b.Right(), box.Right());
                b.x = left;
                b.width = right - left;
            }
            x += width;
        }
    });
    // Characters without glyphs (line breaks, text hidden by an ellipsis) sit where the one
    // before them ends.
    for (size_t i = 0; i < characterBounds.size(); ++i) {
        // Going up by index means the box before is already final, so several hidden characters in
        // a row all land on the same edge.
        if (seen[i]) continue;
        if (i > 0) {
            const Rect& before = characterBounds[i - 1];
            characterBounds[i] = {before.Right(), before.y, 0.0f, before.height};
        } else {
            // With no character before it, the box sits at the left edge of the whole block.
            characterBounds[i] = {bounds.x, bounds.y, 0.0f, bounds.height};
        }
    }
}

Rect TextLayout::InkBounds() const {
    if (!inkMeasured) {
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        // Pango measures ink from the layout's origin, so the offset is added as for bounds.
        inkBounds = {static_cast<float>(ink.x / PS + offset.x), static_cast<float>(ink.y / PS + offset.y),
                     static_cast<float>(ink.width / PS), static_cast<float>(ink.height / PS)};
        inkMeasured = true;
    }
    return inkBounds;
}

const std::vector<Rect>& TextLayout::CharacterBounds() const {
    BuildCharacterPieces();
    return characterBounds;
}

void TextLayout::DrawPiece(cairo_t* cr, const Piece& piece, Color color, double alpha) const {
    // A span's own color wins over the caller's, but the caller's alpha is passed on to it. For
    // plain text, a color alpha of 0.8 and an alpha of 0.5 draw at 0.4.
    Color c = piece.hasColor ? piece.color.MultipliedAlpha(color.a) : color;
    double a = c.a * alpha;
    if (a <= 0.0) return;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
    // Pango draws a glyph string from the left end of its baseline, not from a top corner.
    cairo_move_to(cr, piece.x, piece.baseline);
    pango_cairo_show_glyph_string(cr, piece.font, piece.glyphs);
}

void TextLayout::Render(cairo_t* cr, Point origin, Color color, double alpha,
                        std::span<const CharacterTransform> perCharacter) const {
    if (alpha <= 0.0 || text.empty()) return;
    cairo_save(cr);
    // From here on the drawing coordinates are the layout's own, in which the pieces hold x and
    // baseline.
    cairo_translate(cr, origin.x + offset.x, origin.y + offset.y);
    if (perCharacter.empty()) {
        for (const Piece& piece : runPieces) DrawPiece(cr, piece, color, alpha);
    } else {
        BuildCharacterPieces();
        for (const Piece& piece : characterPieces) {
            auto index = static_cast<size_t>(piece.character);
            if (index >= perCharacter.size()) {
                DrawPiece(cr, piece, color, alpha);
                continue;
            }
            const CharacterTransform& t = perCharacter[index];
            // A zero scale would make Cairo's matrix singular and put the context in error.
            if (std::abs(t.scale) < 1e-4f) continue;
            // Saved per piece, so one character's move and scale do not carry over to the next.
            cairo_save(cr);
            cairo_translate(cr, t.dx, t.dy);
            if (t.scale != 1.0f) {
                // Scales about the middle of the character's box: with the middle at 50 and a
                // scale of 2, a point at 40 lands at 30. The box includes the offset, which is
                // already in the translation above, so it is taken off again.
                Point centre = characterBounds[index].Center();
                double cx = centre.x - offset.x, cy = centre.y - offset.y;
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, t.scale, t.scale);
                cairo_translate(cr, -cx, -cy);
            }
            DrawPiece(cr, piece, color, alpha);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

// An estimate that grows once the character pieces exist. For 100 bytes of text the fixed and
// per-byte parts come to 640 + 4000 = 4640.
size_t TextLayout::MemoryBytes() const {
    constexpr size_t FIXED = 640;
    constexpr size_t PER_BYTE = 40;
    return sizeof(TextLayout) + FIXED + PER_BYTE * text.size() + characterPieces.capacity() * sizeof(Piece) +
           characterBounds.capacity() * sizeof(Rect);
}

} // namespace platform::render
