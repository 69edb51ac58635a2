// Draws the tutorials' pictures with Cairo and Pango (Thai set in Loma): one background for the
// slideshow and the slides of each tutorial (assets/sprites/tutorial/*.png), each a picture of
// the feature over a short Thai explanation. Run again only when a picture changes:
//   g++ -std=c++20 scripts/make_tutorial_images.cpp $(pkg-config --cflags --libs pangocairo) -o /tmp/tutorial-images
//   /tmp/tutorial-images assets/sprites/tutorial
#include "cairo_drawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The art panel in DrawSlide is SLIDE_W - 80 = 760 wide and 600 high, and the pictures in main are
// placed by hand for that size. A star at x 380, y 300 is centred only while the panel keeps it,
// so a new SLIDE_W means moving the pictures too.
constexpr int SLIDE_W = 840;
constexpr int SLIDE_H = 1080;
constexpr int BG_W = 960;
constexpr int BG_H = 1500;

// A colour from 0xRRGGBB as the source.
void Rgb(cairo_t* cr, unsigned hex, double alpha = 1) { drawing::Source(cr, drawing::Hex(hex), alpha); }
// Only adds the circle to the path; the caller fills it, so Face can paint both eyes with one
// fill. The new sub-path stops Cairo from joining the circle to the current point with a straight
// line.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}
// Centres the text in a box whose top left corner is (x, y) and whose width is given; the height
// is left to the text, so long text grows downwards. It leaves the source set to the text's
// colour.
void Text(cairo_t* cr, const std::string& text, double x, double y, double width, double size, bool bold, unsigned colour) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Loma Bold" : "Loma");
    // An absolute size is in drawing units rather than points, so the lettering keeps its
    // proportion to the slide whatever the font resolution.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    // Thai puts no spaces between words. Pango breaks at the word boundaries it finds, and inside
    // a word only when that word alone is wider than the box.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    Rgb(cr, colour);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// A smiling face, the app's mood picture.
void Face(cairo_t* cr, double x, double y, double r, unsigned colour) {
    Rgb(cr, colour);
    Circle(cr, x, y, r);
    cairo_fill(cr);
    Rgb(cr, 0x23264A);
    Circle(cr, x - r * 0.35, y - r * 0.2, r * 0.1);
    Circle(cr, x + r * 0.35, y - r * 0.2, r * 0.1);
    cairo_fill(cr);
    cairo_set_line_width(cr, r * 0.09);
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so the angles from 0.2 pi to 0.8 pi pass through the lowest
    // point of the circle and the arc curves as a smile, not a frown.
    cairo_arc(cr, x, y + r * 0.05, r * 0.45, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
}
void Star(cairo_t* cr, double x, double y, double r, unsigned colour) {
    Rgb(cr, colour);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, start at the top and alternate between the full radius
        // and 0.45 of it. With r = 150 at (380, 300), corner 0 is the tip at (380, 150) and corner
        // 1 lies 67.5 from the centre.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double d = i % 2 ? r * 0.45 : r;
        i ? cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a)) : cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

using Art = std::function<void(cairo_t*)>;
// The art function draws in the panel's own coordinates, with (0, 0) at the panel's top left
// corner. The file is a bare name, to which DrawSlide adds the folder and ".png".
struct Slide {
    std::string file;
    unsigned tint;
    Art art;
    std::string title;
    std::string body;
};

void DrawSlide(const std::string& folder, const Slide& slide) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SLIDE_W, SLIDE_H);
    cairo_t* cr = cairo_create(surface);
    Rgb(cr, 0xFFFFFF);
    // A new ARGB32 surface is fully transparent, so what lies outside this rounded rectangle stays
    // see-through in the PNG.
    drawing::RoundedRect(cr, 0, 0, SLIDE_W, SLIDE_H, 40);
    cairo_fill(cr);
    // The tint is laid thinly over the white: a channel of 0x5B (91) comes out near 255 * 0.82 +
    // 91 * 0.18 = 225. White must therefore be painted first.
    Rgb(cr, slide.tint, 0.18);
    drawing::RoundedRect(cr, 40, 40, SLIDE_W - 80, 600, 36);
    cairo_fill(cr);
    // The save and restore keep the shift to the panel's corner, and any line width or colour the
    // art sets, away from the text below. Nothing clips the art, so it must stay within 760 by 600
    // by itself.
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    slide.art(cr);
    cairo_restore(cr);
    // The title has 100 units before the body starts at 790. Two lines at size 54 would not fit,
    // so a title must be short enough for one line.
    Text(cr, slide.title, 50, 690, SLIDE_W - 100, 54, true, 0x23264A);
    Text(cr, slide.body, 60, 790, SLIDE_W - 120, 38, false, 0x6B6F92);
    cairo_surface_write_to_png(surface, (folder + "/" + slide.file + ".png").c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void DrawBackground(const std::string& folder) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, BG_W, BG_H);
    cairo_t* cr = cairo_create(surface);
    // Both ends have x = 0, so the colour changes only from top to bottom.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, BG_H);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0xEA / 255.0, 0xF4 / 255.0, 1);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0xFD / 255.0, 0xF7 / 255.0, 1);
    drawing::RoundedRect(cr, 0, 0, BG_W, BG_H, 32);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Some circles reach past the canvas on purpose of their numbers, such as x 880 with radius
    // 110 against a width of 960; the surface's edge cuts them off.
    const struct { double x, y, r; unsigned c; } bubbles[] = {
        {90, 120, 70, 0x5B7CFA}, {880, 260, 110, 0xFFB86B}, {60, 1350, 130, 0x3CC48F}, {900, 1420, 80, 0xF0506E}};
    for (const auto& b : bubbles) {
        Rgb(cr, b.c, 0.15);
        Circle(cr, b.x, b.y, b.r);
        cairo_fill(cr);
    }
    cairo_surface_write_to_png(surface, (folder + "/background.png").c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Bars of a week's moods.
void Bars(cairo_t* cr, const std::vector<double>& heights) {
    const unsigned colours[] = {0x3CC48F, 0xFFB86B, 0x5B7CFA, 0xF0506E, 0x3CC48F, 0xFFB020, 0x5B7CFA};
    for (size_t i = 0; i < heights.size(); ++i) {
        Rgb(cr, colours[i % 7]);
        // Bars stand on the line y = 520 and grow upwards, so a height of 180 starts at y 340.
        // Seven bars span x 110 to 646; a ninth would run from 750 to 806, past the panel's 760.
        drawing::RoundedRect(cr, 110 + i * 80, 520 - heights[i], 56, heights[i], 16);
        cairo_fill(cr);
    }
}
// The strip and the short line take the top 84 units, so h must be larger than that, and w larger
// than 48 to leave them any width. With w = 520 the strip is 472 wide and the line about 330.
void Card(cairo_t* cr, double x, double y, double w, double h, unsigned colour) {
    Rgb(cr, 0xFFFFFF);
    drawing::RoundedRect(cr, x, y, w, h, 28);
    cairo_fill(cr);
    Rgb(cr, colour);
    drawing::RoundedRect(cr, x + 24, y + 24, w - 48, 24, 12);
    cairo_fill(cr);
    Rgb(cr, 0xE6E8F2);
    drawing::RoundedRect(cr, x + 24, y + 64, (w - 48) * 0.7, 20, 10);
    cairo_fill(cr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    // Nothing here creates the folder, so it must exist before the program runs.
    DrawBackground(folder);
    // Each file name becomes an output path, so a repeated name, or "background", would overwrite
    // a picture already drawn.
    const std::vector<Slide> slides = {
        {"diary_1", 0x5B7CFA, [](cairo_t* cr) {
             const unsigned moods[] = {0x3CC48F, 0xFFB86B, 0x5B7CFA, 0xF0506E};
             // Centres fall at x 130, 310, 490 and 670; with radius 70 the row covers 60 to 740,
             // an even margin in the 760 wide panel.
             for (int i = 0; i < 4; ++i) Face(cr, 130 + i * 180, 300, 70, moods[i]);
         }, "บันทึกอารมณ์วันนี้", "แตะปุ่มหน้ายิ้มมุมขวาล่าง แล้วเลือกหน้าที่ตรงกับความรู้สึกของเราตอนนี้ที่สุด"},
        {"diary_2", 0xFFB86B, [](cairo_t* cr) {
             Card(cr, 120, 150, 520, 140, 0xFFB86B);
             Card(cr, 120, 320, 520, 140, 0x5B7CFA);
         }, "เล่าเหตุผลสั้น ๆ", "เลือกเรื่องที่ทำให้รู้สึกแบบนี้ จะพิมพ์เล่าเพิ่มก็ได้ เขียนเท่าที่อยากเขียน ไม่มีผิดไม่มีถูก"},
        {"diary_3", 0x3CC48F, [](cairo_t* cr) {
             Star(cr, 380, 300, 150, 0xFFB020);
         }, "รับแต้มทุกวัน", "บันทึกครั้งแรกของวันได้แต้มสะสม บันทึกครบทั้งสัปดาห์หรือทั้งเดือนยังได้แต้มพิเศษอีกด้วย"},
        {"stats_1", 0x3CC48F, [](cairo_t* cr) { Bars(cr, {180, 260, 120, 300, 220, 160, 240}); },
         "ดูอารมณ์ย้อนหลัง", "แท็บสถิติสรุปอารมณ์เป็นรายวัน รายสัปดาห์ และรายเดือน ช่วยให้เห็นว่าช่วงไหนเรารู้สึกอย่างไร"},
        {"stats_2", 0x5B7CFA, [](cairo_t* cr) {
             Face(cr, 200, 300, 90, 0x3CC48F);
             Card(cr, 330, 200, 320, 200, 0x3CC48F);
         }, "รู้ว่าอะไรมีผลกับใจ", "ดูว่าเหตุผลไหนพาอารมณ์ดีหรือไม่ดีมาบ่อย แล้วลองอ่านคำแนะนำที่เหมาะกับเรา"},
        {"reward_1", 0xFFB020, [](cairo_t* cr) {
             Star(cr, 250, 300, 110, 0xFFB020);
             Star(cr, 510, 300, 110, 0xFFB86B);
         }, "สะสมแต้ม", "ทุกครั้งที่บันทึกอารมณ์ ทำแบบทดสอบ หรืออ่านบทความจนจบ จะได้แต้มเพิ่มในกระเป๋าของเรา"},
        {"reward_2", 0xF0506E, [](cairo_t* cr) {
             Card(cr, 110, 150, 250, 300, 0xF0506E);
             Card(cr, 400, 150, 250, 300, 0x5B7CFA);
         }, "แลกของรางวัล", "เลือกของรางวัลที่ชอบในแท็บรางวัล กดแลกแล้วนำรหัสหรือคิวอาร์โค้ดไปใช้ได้เลย"},
        {"quiz_1", 0xFFB86B, [](cairo_t* cr) {
             Card(cr, 120, 150, 520, 110, 0x5B7CFA);
             Card(cr, 120, 280, 520, 110, 0x3CC48F);
             Card(cr, 120, 410, 520, 110, 0xFFB86B);
         }, "มาสำรวจตัวเองกัน", "ตอบแบบสอบถามสั้น ๆ เพื่อรู้จักจุดแข็งและเรื่องที่อยากดูแลในตัวเราให้มากขึ้น"},
        {"quiz_2", 0x5B7CFA, [](cairo_t* cr) {
             Rgb(cr, 0x5B7CFA);
             drawing::RoundedRect(cr, 100, 160, 380, 110, 50);
             cairo_fill(cr);
             Rgb(cr, 0xFFFFFF);
             drawing::RoundedRect(cr, 280, 320, 380, 110, 50);
             cairo_fill(cr);
         }, "เจอแบบนี้ทำไง", "ลองเลือกทางออกในสถานการณ์จำลองแบบแชต ทำครบแล้วดูผลและรับแต้ม ทำซ้ำได้เสมอ"},
        {"sos_1", 0xF0506E, [](cairo_t* cr) {
             Rgb(cr, 0xF0506E);
             Circle(cr, 380, 300, 160);
             cairo_fill(cr);
             // The text box runs from x 220 to 540, so its middle is 380, the circle's centre.
             Text(cr, "SOS", 220, 245, 320, 90, true, 0xFFFFFF);
         }, "ขอความช่วยเหลือได้ทันที", "ปุ่ม SOS มุมขวาบนพาไปหาสายด่วน ช่องทางแชต หรือฝากให้เจ้าหน้าที่ติดต่อกลับ ไม่ต้องรับมือคนเดียว"},
    };
    for (const Slide& slide : slides) DrawSlide(folder, slide);
    return 0;
}
