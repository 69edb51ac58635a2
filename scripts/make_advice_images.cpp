// Draws the seed advice and news pictures with Cairo and Pango (Thai set in Loma), and packs
// each article's pages and each category's waves into the zip packages the reader downloads
// (assets/seed/images/advice/*.zip, one image per page or wave at the archive's top level, named
// so that the first run of digits gives the order). Run again only when a picture changes:
//   g++ -std=c++20 scripts/make_advice_images.cpp $(pkg-config --cflags --libs pangocairo libzip) -o /tmp/advice-images
//   /tmp/advice-images assets/seed/images
#include "cairo_drawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drawing::Hex;
using drawing::RoundedRect;
using drawing::Rgb;
using drawing::Source;

namespace fs = std::filesystem;

const Rgb INK = Hex(0x23264A);
const Rgb INK_SOFT = Hex(0x6B6F92);

// Wrapped text in a box, returns the height it took.
double Text(cairo_t* cr, const std::string& text, double x, double y, double width, double size, bool bold, Rgb colour,
            PangoAlignment align = PANGO_ALIGN_LEFT) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Loma Bold" : "Loma");
    // An absolute size is taken in the picture's own units and not in points, so the font
    // resolution plays no part. Pango counts in 1/PANGO_SCALE: size 42 is passed as 43008.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    // Thai puts no spaces between words, so Pango has to find the word breaks. This mode breaks
    // inside a word only where the word alone is too wide for the line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, align);
    // Thai stacks marks above and below: room between the lines.
    pango_layout_set_line_spacing(layout, 1.35f);
    pango_layout_set_text(layout, text.c_str(), -1);
    Source(cr, colour);
    // Pango takes this point as the top left corner of the layout, not as a baseline, so callers
    // can stack blocks by adding the returned height.
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    int w = 0, h = 0;
    // The height covers all lines after wrapping, so it is known only once width, font and text
    // have been set.
    pango_layout_get_pixel_size(layout, &w, &h);
    pango_font_description_free(font);
    g_object_unref(layout);
    return h;
}

// One of a few simple pictograms, centred at (cx, cy) in a square of side s, in white.
enum class Motif { Breath, Steps, Screen, Talk, Listen, Boundary, Mend, Heart };

// Every pictogram is drawn on a grid of 100 by 100 that is moved and scaled into place. With s 170
// around (540, 426), the grid starts at (455, 341) at scale 1.7, so grid point (50, 50) falls on
// the centre and the pen of 6 becomes 10.2 wide.
void DrawMotif(cairo_t* cr, Motif motif, double cx, double cy, double s) {
    // Paired with the restore at the end: the caller gets back its own scale, pen and colour. A
    // return out of the switch would skip that and distort what is drawn next.
    cairo_save(cr);
    cairo_translate(cr, cx - s / 2, cy - s / 2);
    cairo_scale(cr, s / 100.0, s / 100.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 6);
    switch (motif) {
    case Motif::Breath:
        for (int i = 0; i < 3; ++i) {
            // The radii are 14, 27 and 40, so with half the pen the outer ring ends at 43, inside
            // the grid's half of 50. Each ring is stroked by itself, since an arc added to an open
            // path is joined to it by a line.
            cairo_arc(cr, 50, 50, 14 + i * 13, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        break;
    case Motif::Steps:
        cairo_move_to(cr, 14, 82); cairo_line_to(cr, 38, 82); cairo_line_to(cr, 38, 62); cairo_line_to(cr, 58, 62);
        cairo_line_to(cr, 58, 42); cairo_line_to(cr, 78, 42); cairo_line_to(cr, 78, 22);
        cairo_stroke(cr);
        cairo_arc(cr, 84, 16, 6, 0, 2 * M_PI); cairo_fill(cr);
        break;
    case Motif::Screen:
        RoundedRect(cr, 30, 14, 40, 72, 8); cairo_stroke(cr);
        cairo_move_to(cr, 20, 20); cairo_line_to(cr, 80, 80); cairo_stroke(cr);
        break;
    case Motif::Talk:
        RoundedRect(cr, 10, 16, 52, 36, 12); cairo_stroke(cr);
        RoundedRect(cr, 40, 48, 50, 34, 12); cairo_fill(cr);
        break;
    case Motif::Listen:
        cairo_arc(cr, 40, 50, 10, 0, 2 * M_PI); cairo_fill(cr);
        for (int i = 1; i <= 3; ++i) {
            // Radii 22, 34 and 46, each an eighth of a turn up and down from the right-hand
            // direction. The widest ends at 89 with its pen, still inside the grid.
            cairo_arc(cr, 40, 50, 10 + i * 12, -M_PI / 4, M_PI / 4);
            cairo_stroke(cr);
        }
        break;
    case Motif::Boundary:
        cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI); cairo_stroke(cr);
        cairo_move_to(cr, 32, 50); cairo_line_to(cr, 68, 50); cairo_stroke(cr);
        break;
    case Motif::Mend:
        // The two curves mirror each other about x = 50 (18 and 82, 30 and 70, 45 and 55) and meet
        // at (50, 50). A change to one needs the mirrored change in the other.
        cairo_move_to(cr, 18, 60); cairo_curve_to(cr, 30, 30, 45, 30, 50, 50); cairo_stroke(cr);
        cairo_move_to(cr, 82, 60); cairo_curve_to(cr, 70, 30, 55, 30, 50, 50); cairo_stroke(cr);
        cairo_arc(cr, 50, 66, 10, 0, 2 * M_PI); cairo_fill(cr);
        break;
    case Motif::Heart:
        cairo_move_to(cr, 50, 84);
        // Starts at the lower tip, runs up the left side to the notch at (50, 34) and back down
        // the right side. The control points mirror each other about x = 50, and ending on the
        // starting point closes the shape for the fill.
        cairo_curve_to(cr, 10, 56, 14, 18, 50, 34);
        cairo_curve_to(cr, 86, 18, 90, 56, 50, 84);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

void WritePng(cairo_surface_t* surface, const fs::path& path) {
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

using Drawing = std::function<void(cairo_t*)>;

// Runs draw on a new, fully transparent surface and encodes the result in memory, so the same
// bytes can become a file or an entry in a zip. Whatever draw leaves unpainted stays transparent
// in the picture.
std::vector<unsigned char> PngBytes(int width, int height, const Drawing& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    // The context goes first, once drawing is over; the surface has its own reference and lives on
    // for the encoding.
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    // Cairo delivers the PNG in pieces, which are appended in order. The callback has to be a
    // plain C function, so the lambda captures nothing and gets the vector through closure.
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

void WriteFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Writing to a stream that never opened keeps it in its failed state, so a missing folder is
    // reported here too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A zip of named files at the archive's top level.
void WriteZip(const fs::path& path, const std::vector<std::pair<std::string, std::vector<unsigned char>>>& files) {
    // ZIP_EXCL below refuses a file that exists, so the archive of an earlier run has to go first.
    // It also means that no old page can remain in the new archive. Removing a file that is not
    // there is no error.
    fs::remove(path);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, bytes] : files) {
        // The final 0 leaves the bytes with the caller. libzip does not copy them and reads them
        // only on closing, so files must stay alive and unchanged until zip_close has returned.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // Once added, the source belongs to the archive, so it is not freed here.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            throw std::runtime_error("cannot add " + name + " to " + path.string());
        }
    }
    // The entries are read and written to disk at this point, so a full disk or an unwritable
    // folder shows up here and not in the loop.
    if (zip_close(archive) != 0) throw std::runtime_error("cannot close " + path.string());
}

// The picture of a category or an article in its list: a rounded tile with its pictogram.
std::vector<unsigned char> Thumbnail(int size, Rgb colour, Motif motif) {
    // All measures follow from size: at 220 the corner radius is 44 and the pictogram is 136.4
    // wide.
    return PngBytes(size, size, [=](cairo_t* cr) {
        RoundedRect(cr, 0, 0, size, size, size * 0.2);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, size, size);
        cairo_pattern_add_color_stop_rgb(fill, 0, colour.r, colour.g, colour.b);
        // The tile darkens towards the lower right corner. Blue keeps 85 percent where red and
        // green keep 80, so the dark end is slightly cooler.
        cairo_pattern_add_color_stop_rgb(fill, 1, colour.r * 0.8, colour.g * 0.8, colour.b * 0.85);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this only gives up the one made
        // here.
        cairo_pattern_destroy(fill);
        DrawMotif(cr, motif, size / 2.0, size / 2.0, size * 0.62);
    });
}

// One page: a card over the transparent page (the waves and the colour show around it), a
// pictogram, the heading and the text.
constexpr int PAGE_W = 1080;
constexpr int PAGE_H = 1920;

std::vector<unsigned char> Page(Rgb accent, Motif motif, const std::string& heading, const std::string& body) {
    return PngBytes(PAGE_W, PAGE_H, [=](cairo_t* cr) {
        // The card spans 72 to 1008 across and 236 to 1376 down. The rest of the 1080 by 1920 page
        // stays transparent, including 544 below the card.
        const double x = 72, y = 236, w = PAGE_W - 144, h = 1140;
        // The shadow is the card's shape in faint ink, moved by 6 and 14. It has to be painted
        // first, so that the card covers all of it but a rim at the right and the bottom.
        RoundedRect(cr, x + 6, y + 14, w, h, 56);
        Source(cr, INK, 0.08);
        cairo_fill(cr);
        RoundedRect(cr, x, y, w, h, 56);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.96);
        cairo_fill(cr);
        cairo_arc(cr, PAGE_W / 2.0, y + 190, 130, 0, 2 * M_PI);
        Source(cr, accent);
        cairo_fill(cr);
        // A square of side 170 reaches 120 from its centre at the corners, so the pictogram stays
        // within the circle of radius 130.
        DrawMotif(cr, motif, PAGE_W / 2.0, y + 190, 170);
        const double inner = w - 2 * 64;
        // The circle ends at 556 and the heading starts at 606, which leaves 50 between them.
        double top = y + 370;
        // The heading's measured height decides where the body starts: a heading 100 high puts it
        // at 746, one of 200 at 846. Nothing shortens the body, so a page's texts have to be brief
        // enough to end above the card's lower edge at 1376.
        top += Text(cr, heading, x + 64, top, inner, 56, true, INK, PANGO_ALIGN_CENTER) + 40;
        Text(cr, body, x + 64, top, inner, 42, false, INK_SOFT);
    });
}

// One wave of the strip behind the pages: layered soft crests in opaque tints. Neighbouring waves
// overlap by 1/14.78 of the width, so every wave runs flat at the same heights near both edges
// and the strip shows no seam.
constexpr int WAVE_W = 1080;
constexpr int WAVE_H = 760;

// How much of the swell applies at x, from 0 near either edge to 1 in the middle. The flat part is
// 1080 / 14.78, about 73, plus 8 to spare, so it ends near 81; the rise ends near 301. Halfway up,
// at about x = 191, the result is 0.5, and by the min the same holds at 889.
double Envelope(double x) {
    const double flat = WAVE_W / 14.78 + 8;
    const double ramp = 220;
    const double d = std::min(x, WAVE_W - x);
    if (d <= flat) return 0;
    if (d >= flat + ramp) return 1;
    const double t = (d - flat) / ramp;
    // This curve has no slope at 0 and at 1, so the wave leaves the flat part and reaches full
    // height without a kink.
    return t * t * (3 - 2 * t);
}

std::vector<unsigned char> Wave(Rgb tint, double phase, double swell) {
    return PngBytes(WAVE_W, WAVE_H, [=](cairo_t* cr) {
        // Drawn from back to front: the crest lines lie around 260, 410 and 560, and each layer is
        // filled down to the bottom, so the next one covers its lower part. The order of the loop
        // is therefore part of the picture.
        for (int layer = 0; layer < 3; ++layer) {
            const double base = 260 + layer * 150;
            // Lower layers swing wider: 44, 60 and 76 before swell is applied.
            const double amplitude = (44 + 16 * layer) * swell;
            cairo_move_to(cr, 0, WAVE_H);
            // The step has to divide the width. 1080 / 6 gives 180 steps, so the last point lies
            // exactly on the right edge.
            for (int px = 0; px <= WAVE_W; px += 6) {
                const double t = 2 * M_PI * px / WAVE_W;
                // Where Envelope is 0 the line runs at base whatever phase and swell are, which is
                // what lets two different waves meet. Layer 0 makes one full swing across the
                // width, layer 1 two and layer 2 three.
                cairo_line_to(cr, px, base + Envelope(px) * amplitude * std::sin(t * (layer + 1) + phase + layer));
            }
            cairo_line_to(cr, WAVE_W, WAVE_H);
            cairo_close_path(cr);
            // A mix of 0 would be white and 1 the full tint; the layers use 0.3, 0.52 and 0.74. A
            // channel of 0.2 gives 0.76 in the first layer. The colour is mixed and not made
            // see-through, since transparent layers would look darker where two waves overlap.
            const double mix = 0.3 + 0.22 * layer;
            cairo_set_source_rgb(cr, 1 - (1 - tint.r) * mix, 1 - (1 - tint.g) * mix, 1 - (1 - tint.b) * mix);
            cairo_fill(cr);
        }
        for (int i = 0; i < 4; ++i) {
            // These dots are see-through, so they have to keep out of the overlap at the edges.
            // Their centres lie between 210 and 870 and the largest radius is 24, so they stay
            // within 186 to 894.
            cairo_arc(cr, 240 + i * 200 + 30 * std::sin(phase + i), 150 + 50 * std::cos(phase * 2 + i), 12 + 6 * (i % 3), 0,
                      2 * M_PI);
            cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, 0.35);
            cairo_fill(cr);
        }
    });
}

// One news item as the pop-up shows it.
constexpr int NEWS_W = 880;
constexpr int NEWS_H = 1100;

// The gradient fills the whole rounded picture and the rest is painted over it from top to bottom.
// Tag, pictogram and footer have fixed places; only the body moves, with the height of the
// heading.
std::vector<unsigned char> News(Rgb top, Rgb bottom, Motif motif, const std::string& tag, const std::string& heading,
                                const std::string& body, const std::string& footer) {
    return PngBytes(NEWS_W, NEWS_H, [=](cairo_t* cr) {
        RoundedRect(cr, 0, 0, NEWS_W, NEWS_H, 40);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, NEWS_H);
        cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
        RoundedRect(cr, 56, 56, 260, 72, 36);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
        // The text box is as wide as the pill behind it, so centring the text centres it in the
        // pill. The pill does not grow, so a tag must fit on one line within 260.
        Text(cr, tag, 56, 66, 260, 34, true, INK, PANGO_ALIGN_CENTER);
        cairo_arc(cr, NEWS_W / 2.0, 340, 150, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        // At side 200 the corners reach about 141 from the centre, inside the circle of radius
        // 150.
        DrawMotif(cr, motif, NEWS_W / 2.0, 340, 200);
        double y = 540;
        y += Text(cr, heading, 64, y, NEWS_W - 128, 60, true, INK, PANGO_ALIGN_CENTER) + 32;
        Text(cr, body, 64, y, NEWS_W - 128, 40, false, INK, PANGO_ALIGN_CENTER);
        // Without a footer the button is left out altogether. With one, it covers 950 to 1038, so
        // the body has to end above 950.
        if (!footer.empty()) {
            RoundedRect(cr, 180, NEWS_H - 150, NEWS_W - 360, 88, 44);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
            cairo_fill(cr);
            Text(cr, footer, 180, NEWS_H - 136, NEWS_W - 360, 38, true, Hex(0x4661D6), PANGO_ALIGN_CENTER);
        }
    });
}

struct PageText {
    Motif motif;
    std::string heading;
    std::string body;
};

// The id goes into the file names, so it has to be unique: a second article with the same id would
// overwrite the first one's files. The accent colours the thumbnail and all pages, while motif is
// for the thumbnail alone, as each page brings its own.
struct Article {
    int id;
    Rgb accent;
    Motif motif;
    std::vector<PageText> pages;
};

} // namespace

int main(int argc, char** argv) {
    // The default path is relative, so without an argument the program has to be started from the
    // project's root.
    const fs::path images = argc > 1 ? argv[1] : "assets/seed/images";
    const fs::path advice = images / "advice";
    // Comes before the first write, because opening a file for writing does not create its folder.
    // A folder that exists already is fine.
    fs::create_directories(advice);

    // The thumbnails, articles and waves of a category share its one colour, so a change here
    // reaches all of its pictures.
    const Rgb stress = Hex(0xF59E7A), friends = Hex(0x5FBF8F), sleep = Hex(0x7C8CF0);
    WriteFile(advice / "category_stress.png", Thumbnail(220, stress, Motif::Breath));
    WriteFile(advice / "category_friends.png", Thumbnail(220, friends, Motif::Talk));
    WriteFile(advice / "category_sleep.png", Thumbnail(220, sleep, Motif::Heart));

    // The order of an article's pages here is the order in which they are numbered. The ids are
    // names and not positions: 6 follows 4, so a new entry must not renumber the others.
    const std::vector<Article> articles = {
        {1, stress, Motif::Breath,
         {{Motif::Breath, "หายใจช้า ๆ ช่วยใจสงบ",
           "เวลาที่กังวลหรือตื่นเต้น ร่างกายจะหายใจเร็วและตื้นขึ้นโดยไม่รู้ตัว ใจก็ยิ่งเต้นแรงตามไปด้วย\n\n"
           "ข่าวดีคือ ลมหายใจเป็นสิ่งที่เราควบคุมได้ และช่วยพาใจกลับมาช้าลงได้จริง"},
          {Motif::Breath, "ลองหายใจแบบสี่เหลี่ยม",
           "หายใจเข้าช้า ๆ นับ 1 ถึง 4\nกลั้นไว้ นับ 1 ถึง 4\nหายใจออกทางปาก นับ 1 ถึง 4\nพักไว้ นับ 1 ถึง 4\n\n"
           "ทำซ้ำสัก 4 รอบ แล้วสังเกตว่าร่างกายรู้สึกอย่างไร"},
          {Motif::Heart, "ฝึกไว้ ใช้ได้ทุกที่",
           "ลองฝึกวันละนิด เช่น ก่อนนอน ก่อนสอบ หรือก่อนพูดหน้าห้อง\n\n"
           "ยิ่งฝึกบ่อย เวลาที่ใจร้อนรนจริง ๆ เราจะนึกถึงวิธีนี้ได้ง่ายขึ้น"}}},
        {2, stress, Motif::Steps,
         {{Motif::Steps, "งานเยอะจนไม่รู้จะเริ่มตรงไหน",
           "เมื่อการบ้านและงานกองรวมกันเป็นภูเขา ความรู้สึกท้อมักทำให้เราเลื่อนออกไปเรื่อย ๆ\n\n"
           "ลองเขียนทุกอย่างที่ต้องทำออกมาก่อน แล้วเลือกงานที่ส่งเร็วที่สุดหนึ่งชิ้น"},
          {Motif::Steps, "แบ่งเป็นก้าวเล็ก ๆ",
           "แบ่งงานชิ้นนั้นเป็นขั้นที่ทำเสร็จได้ใน 15 นาที เช่น หาข้อมูล เขียนหัวข้อ เขียนย่อหน้าแรก\n\n"
           "ทำเสร็จหนึ่งขั้นก็ขีดฆ่า แล้วให้รางวัลตัวเองเล็ก ๆ สักอย่าง"}}},
        {3, stress, Motif::Screen,
         {{Motif::Screen, "พักจากหน้าจอบ้างก็ได้นะ",
           "ไถโซเชียลนาน ๆ อาจทำให้เหนื่อยใจโดยไม่รู้ตัว ลองตั้งเวลาพักจากหน้าจอวันละ 30 นาที\n\n"
           "ออกไปเดินเล่น ยืดเส้นยืดสาย หรือคุยกับคนในบ้าน แล้วสังเกตว่าใจเบาขึ้นไหม"}}},
        {4, stress, Motif::Talk,
         {{Motif::Talk, "เมื่อรู้สึกว่าไม่ไหว",
           "บางวันความเครียดหนักเกินกว่าจะรับมือคนเดียว เช่น นอนไม่หลับหลายคืน ไม่อยากทำอะไร หรือร้องไห้บ่อย\n\n"
           "ความรู้สึกแบบนี้ไม่ได้แปลว่าเราอ่อนแอ"},
          {Motif::Listen, "เลือกคนที่ไว้ใจได้",
           "ลองเล่าให้คนที่เราสบายใจฟัง เช่น เพื่อนสนิท พ่อแม่ ญาติ หรือครูที่ปรึกษา\n\n"
           "เริ่มง่าย ๆ ว่า \"ช่วงนี้เราไม่ค่อยโอเคเลย ขอเล่าให้ฟังหน่อยได้ไหม\""},
          {Motif::Heart, "ถ้ายังไม่พร้อมคุยกับคนใกล้ตัว",
           "สายด่วนสุขภาพจิต 1323 รับฟังได้ตลอด 24 ชั่วโมง โทรฟรี\n\n"
           "หรือกดปุ่มขอความช่วยเหลือในแอปนี้ เพื่อให้เจ้าหน้าที่ติดต่อกลับ"},
          {Motif::Breath, "เราไม่ได้อยู่คนเดียว",
           "การขอความช่วยเหลือคือการดูแลตัวเองอย่างกล้าหาญ\n\n"
           "ให้เวลาใจได้พัก ค่อย ๆ ไปทีละวัน แล้วพรุ่งนี้ค่อยเริ่มใหม่ด้วยกัน"}}},
        {6, friends, Motif::Listen,
         {{Motif::Listen, "ฟังเพื่อนอย่างตั้งใจ",
           "เวลาเพื่อนเล่าเรื่องหนักใจ สิ่งที่เขาต้องการมากที่สุดอาจไม่ใช่คำแนะนำ แต่เป็นคนที่ฟังจริง ๆ"},
          {Motif::Listen, "ฟังให้จบก่อน",
           "วางมือถือลง มองหน้าเพื่อน พยักหน้าให้รู้ว่าเรากำลังฟัง\n\n"
           "อย่ารีบตัดสินหรือเปรียบเทียบกับเรื่องของตัวเอง"},
          {Motif::Heart, "ถามด้วยความใส่ใจ",
           "ลองถามว่า \"ตอนนี้อยากให้เราช่วยอะไรไหม\" หรือ \"อยากให้ฟังเฉย ๆ ก็ได้นะ\"\n\n"
           "แค่อยู่ข้าง ๆ ก็เป็นกำลังใจที่ยิ่งใหญ่แล้ว"}}},
        {7, friends, Motif::Boundary,
         {{Motif::Boundary, "ปฏิเสธอย่างสุภาพก็ได้",
           "การตามใจเพื่อนทุกครั้งจนตัวเองลำบาก ไม่ได้ทำให้มิตรภาพดีขึ้นเสมอไป\n\n"
           "เรามีสิทธิ์บอกว่า \"ไม่\" ในเรื่องที่ไม่สบายใจ"},
          {Motif::Talk, "พูดตรง ๆ แต่ใจดี",
           "ลองพูดว่า \"ขอบคุณที่ชวนนะ แต่ครั้งนี้เราขอไม่ไปก่อน\"\n\n"
           "เพื่อนที่ดีจะเข้าใจ และเราก็ยังเป็นเพื่อนกันได้เหมือนเดิม"}}},
        {8, friends, Motif::Mend,
         {{Motif::Mend, "เมื่อทะเลาะกับเพื่อน",
           "การมีเรื่องขัดใจกันเป็นเรื่องปกติของทุกความสัมพันธ์ ลองให้เวลาทั้งสองฝ่ายได้ใจเย็นลงก่อน"},
          {Motif::Talk, "คุยกันด้วยความรู้สึก",
           "เล่าความรู้สึกของเราโดยไม่กล่าวโทษ เช่น \"เราเสียใจที่...\" แทน \"เธอทำให้...\"\n\n"
           "แล้วเปิดใจฟังมุมของเพื่อนด้วย"},
          {Motif::Heart, "ขอโทษและให้อภัย",
           "ถ้าเราผิด การขอโทษอย่างจริงใจช่วยได้มาก ถ้าเพื่อนขอโทษ ลองให้โอกาสกันอีกครั้ง\n\n"
           "มิตรภาพที่ผ่านเรื่องยากมาได้ มักแน่นแฟ้นขึ้นกว่าเดิม"}}},
    };
    for (const Article& article : articles) {
        WriteFile(advice / ("article_" + std::to_string(article.id) + ".png"), Thumbnail(200, article.accent, article.motif));
        std::vector<std::pair<std::string, std::vector<unsigned char>>> pages;
        for (size_t i = 0; i < article.pages.size(); ++i) {
            const PageText& page = article.pages[i];
            // Numbering starts at 1, so the four pages of article 4 become page1.png to page4.png.
            // The page takes the article's colour but its own pictogram.
            pages.push_back({"page" + std::to_string(i + 1) + ".png", Page(article.accent, page.motif, page.heading, page.body)});
        }
        // pages still holds every picture at this call, as WriteZip reads the bytes only when it
        // closes the archive.
        WriteZip(advice / ("pages_" + std::to_string(article.id) + ".zip"), pages);
    }
    // One pair of waves per category in its colour (one tint, so the strip shows no seam).
    WriteZip(advice / "waves_stress.zip", {{"wave1.png", Wave(stress, 0.0, 1.0)}, {"wave2.png", Wave(stress, 1.7, 0.8)}});
    // Phase and swell can differ within a pair, because they shape the crests only where Envelope
    // is above 0.
    WriteZip(advice / "waves_friends.zip", {{"wave1.png", Wave(friends, 0.6, 0.9)}, {"wave2.png", Wave(friends, 2.3, 1.1)}});

    const fs::path news = images / "news";
    // The news pictures have a folder of their own, which must also exist before the first write.
    fs::create_directories(news);
    WriteFile(news / "news_week.png", News(Hex(0xFFD9C2), Hex(0xFFB38A), Motif::Heart, "ข่าวสาร", "สัปดาห์ใส่ใจสุขภาพใจ",
                                            "ชวนกันดูแลใจตัวเองและเพื่อน ๆ ด้วยกิจกรรมเล็ก ๆ ทุกวันตลอดสัปดาห์นี้",
                                            "แตะเพื่ออ่านต่อ"));
    WriteFile(news / "news_diary.png", News(Hex(0xD5F2E3), Hex(0x9EDDBE), Motif::Breath, "ชวนทำ", "บันทึกอารมณ์ทุกวัน",
                                             "ใช้เวลาเพียงหนึ่งนาที บอกน้องหุ่นยนต์ว่าวันนี้รู้สึกอย่างไร แล้วรับแต้มสะสมไปแลกของรางวัล",
                                             ""));
    WriteFile(news / "news_rewards.png", News(Hex(0xDDE3FF), Hex(0xB5C2FF), Motif::Steps, "ใหม่", "ของรางวัลใหม่มาแล้ว",
                                               "สะสมแต้มจากการอ่านบทความและทำแบบประเมิน แล้วมาแลกของรางวัลชุดใหม่กันนะ",
                                               ""));
    WriteFile(news / "news_old.png", News(Hex(0xE6E8F2), Hex(0xC9CCDA), Motif::Screen, "จบแล้ว", "กิจกรรมเดือนที่แล้ว",
                                           "กิจกรรมนี้ปิดรับแล้ว ขอบคุณทุกคนที่ร่วมสนุก", ""));
    // Reached only if no write threw, so this line means that the files and archives above were
    // written.
    std::printf("wrote the advice and news pictures under %s\n", images.c_str());
    return 0;
}
