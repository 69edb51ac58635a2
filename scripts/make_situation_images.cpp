// Draws the seed pictures of the chat-quiz situations with Cairo
// (assets/seed/images/situations/*.png). Run again only when a picture changes:
//   g++ -std=c++20 scripts/make_situation_images.cpp $(pkg-config --cflags --libs cairo) -o /tmp/situation-images
//   /tmp/situation-images assets/seed/images
#include "cairo_drawing.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using drawing::Hex;
using drawing::RoundedRect;
using drawing::Rgb;
using drawing::Source;

// Four scene functions draw on a 420 by 220 grid, placing things by fractions of the width and
// height they are given. Picture prepares the doubled canvas and a gradient background, calls one
// scene and saves the result; main lists the four files with their colours. Scenes are built from
// back to front out of Person, Bubble and plain paths, since later fills cover earlier ones. Each
// fill uses up its path, so a shape that is needed twice is added twice.
void Fill(cairo_t* cr, Rgb c) {
    Source(cr, c);
    cairo_fill(cr);
}

// A friendly figure: a round head over a rounded body.
void Person(cairo_t* cr, double x, double y, double size, Rgb shirt, Rgb hair) {
    RoundedRect(cr, x - size * 0.55, y + size * 0.55, size * 1.1, size * 1.2, size * 0.45);
    Fill(cr, shirt);
    cairo_arc(cr, x, y, size * 0.5, 0, 2 * M_PI);
    Fill(cr, Hex(0xF6D2B3));
    // Filling an open arc closes it with a straight line, which gives a cap of hair. Its radius is
    // a little larger than the head's, so no skin shows around the top.
    cairo_arc(cr, x, y - size * 0.08, size * 0.52, M_PI * 1.05, M_PI * 1.95);
    Fill(cr, hair);
    Source(cr, Hex(0x23264A));
    cairo_arc(cr, x - size * 0.18, y + size * 0.05, size * 0.05, 0, 2 * M_PI);
    // Both eyes share one path. The line joining them is retraced when the fill closes the path,
    // so it encloses no area and only two dots appear.
    cairo_arc(cr, x + size * 0.18, y + size * 0.05, size * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Bubble(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    RoundedRect(cr, x, y, w, h, h * 0.4);
    Fill(cr, c);
    Source(cr, Hex(0x9AA0C8));
    // The comma makes both calls the loop body, so each dot is filled separately. In a bubble 110
    // wide and 40 high they sit 33, 55 and 77 from the left, with radius 4.
    for (int i = 0; i < 3; ++i) cairo_arc(cr, x + w * (0.3 + 0.2 * i), y + h / 2, h * 0.1, 0, 2 * M_PI), cairo_fill(cr);
}

void Secret(cairo_t* cr, double w, double h) {
    Person(cr, w * 0.36, h * 0.45, 60, Hex(0xF4A7B9), Hex(0x4A3B35));
    Person(cr, w * 0.62, h * 0.48, 58, Hex(0x8EC5FC), Hex(0x2F2A28));
    Bubble(cr, w * 0.18, h * 0.08, 110, 40, Hex(0xFFFFFF));
    // a small heart between them
    Source(cr, Hex(0xE85A7A));
    cairo_move_to(cr, w * 0.5, h * 0.36);
    // Starts at the lower tip and rises to the notch 20 above it; the next curve comes back with
    // mirrored offsets.
    cairo_curve_to(cr, w * 0.5 - 22, h * 0.36 - 22, w * 0.5 - 6, h * 0.36 - 34, w * 0.5, h * 0.36 - 20);
    cairo_curve_to(cr, w * 0.5 + 6, h * 0.36 - 34, w * 0.5 + 22, h * 0.36 - 22, w * 0.5, h * 0.36);
    cairo_fill(cr);
}

void GroupChat(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.32, h * 0.08, w * 0.36, h * 0.86, 24);
    Fill(cr, Hex(0x3A3F6B));
    RoundedRect(cr, w * 0.345, h * 0.14, w * 0.31, h * 0.72, 12);
    Fill(cr, Hex(0xF5F6FF));
    Bubble(cr, w * 0.36, h * 0.2, 90, 28, Hex(0xDDE3FF));
    Bubble(cr, w * 0.46, h * 0.38, 80, 28, Hex(0xCDEFD9));
    Bubble(cr, w * 0.36, h * 0.56, 100, 28, Hex(0xDDE3FF));
    Source(cr, Hex(0xFFB84D));
    // The centres are (63, 66), (357, 121) and (63, 176): left, right and left of the phone.
    for (int i = 0; i < 3; ++i) cairo_arc(cr, w * (0.15 + 0.7 * (i % 2)), h * (0.3 + 0.25 * i), 14, 0, 2 * M_PI), cairo_fill(cr);
}

void Exam(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.1, h * 0.66, w * 0.8, h * 0.1, 6);
    Fill(cr, Hex(0xB07D56));
    const Rgb books[] = {Hex(0xE85A7A), Hex(0x5AA9E6), Hex(0x7FC8A9), Hex(0xFFD166)};
    for (int i = 0; i < 4; ++i) {
        // Books stack upwards from the desk top, 18 apart and 16 thick, which leaves gaps of 2.
        // Their widths shrink from 120 to 96.
        RoundedRect(cr, w * 0.16, h * 0.66 - 18 * (i + 1), 120 - 8 * i, 16, 4);
        Fill(cr, books[i]);
    }
    cairo_arc(cr, w * 0.7, h * 0.38, 48, 0, 2 * M_PI);
    Fill(cr, Hex(0xFFFFFF));
    Source(cr, Hex(0x23264A));
    cairo_set_line_width(cr, 5);
    // The white fill used up the first circle, so the outline needs it again.
    cairo_arc(cr, w * 0.7, h * 0.38, 48, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.7, h * 0.38);
    cairo_line_to(cr, w * 0.7, h * 0.38 - 32);
    cairo_move_to(cr, w * 0.7, h * 0.38);
    cairo_line_to(cr, w * 0.7 + 22, h * 0.38 + 10);
    cairo_stroke(cr);
    Source(cr, Hex(0xFFF3B0));
    cairo_arc(cr, w * 0.12, h * 0.16, 26, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Quarrel(cairo_t* cr, double w, double h) {
    Source(cr, Hex(0xFFFFFF), 0.6);
    cairo_move_to(cr, w * 0.5, h * 0.06);
    cairo_line_to(cr, w * 0.86, h * 0.34);
    cairo_line_to(cr, w * 0.14, h * 0.34);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The walls begin at the roof's base line, h * 0.34, so the two fills meet without
    // overlapping.
    cairo_rectangle(cr, w * 0.2, h * 0.34, w * 0.6, h * 0.6);
    cairo_fill(cr);
    Person(cr, w * 0.36, h * 0.5, 50, Hex(0x5AA9E6), Hex(0x2F2A28));
    Person(cr, w * 0.64, h * 0.44, 62, Hex(0x7A8B99), Hex(0x3B3B3B));
    // a jagged flash between them
    Source(cr, Hex(0xFF8C42));
    cairo_move_to(cr, w * 0.5, h * 0.3);
    cairo_line_to(cr, w * 0.47, h * 0.42);
    cairo_line_to(cr, w * 0.52, h * 0.42);
    cairo_line_to(cr, w * 0.49, h * 0.56);
    cairo_line_to(cr, w * 0.56, h * 0.38);
    cairo_line_to(cr, w * 0.51, h * 0.38);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Picture(const std::filesystem::path& file, Rgb top, Rgb bottom, const std::function<void(cairo_t*, double, double)>& draw) {
    // Drawn on a 420 x 220 grid at twice the size, wide enough for the chat's header.
    const int w = 840, h = 440;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);
    // The gradient is set while the scale is active, so it runs over grid units: 0 to 220 covers
    // all 440 pixels.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h / 2.0);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    RoundedRect(cr, 0, 0, w / 2.0, h / 2.0, 28);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    draw(cr, w / 2.0, h / 2.0);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        // Nothing in main catches this, so the run ends at the first picture that cannot be
        // written.
        throw std::runtime_error("cannot write " + file.string());
    }
    cairo_surface_destroy(surface);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // The argument names the parent folder; situations is added here and created if it does not
    // exist yet.
    std::filesystem::path folder = std::filesystem::path(argv[1]) / "situations";
    std::filesystem::create_directories(folder);
    Picture(folder / "secret.png", Hex(0xFFE5EC), Hex(0xFFC8D6), Secret);
    Picture(folder / "groupchat.png", Hex(0xE3E8FF), Hex(0xC5CEFF), GroupChat);
    Picture(folder / "exam.png", Hex(0xE6F4EA), Hex(0xBFE3CB), Exam);
    Picture(folder / "quarrel.png", Hex(0xFFF1DC), Hex(0xFFD9A8), Quarrel);
    return 0;
}
