// Draws the seed rewards' pictures (assets/seed/images/*.png) with Cairo: soft card colours
// and one simple pictogram each. Run again only when a picture changes:
//   g++ -std=c++20 scripts/make_seed_images.cpp $(pkg-config --cflags --libs cairo) -o /tmp/seed-images
//   /tmp/seed-images assets/seed/images
#include "cairo_drawing.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using drawing::RoundedRect;

// Every picture goes through one loop in main, which makes a square surface, paints a pale
// background and a rounded card in the entry's own colour, then lets the entry's lambda draw on
// the card. Each entry gets its own context, so line widths, dashes and colours never carry over
// to the next picture. RoundedRect only adds a path, and the fill after it does the painting.
// Write errors are counted and decide the exit code.
constexpr int SIZE = 512;

// The table fills these fields by position, so their order matters. The colour channels run from 0
// to 1, not 0 to 255.
struct Picture {
    std::string name;
    double r, g, b; // the card colour
    std::function<void(cairo_t*)> draw;
};

void Ink(cairo_t* cr) { cairo_set_source_rgb(cr, 0x23 / 255.0, 0x26 / 255.0, 0x4A / 255.0); }
void White(cairo_t* cr) { cairo_set_source_rgb(cr, 1, 1, 1); }

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "assets/seed/images";
    std::vector<Picture> pictures = {
        {"reward_bubble_tea", 1.0, 0.72, 0.42, [](cairo_t* cr) {
             White(cr);
             cairo_move_to(cr, 176, 150); cairo_line_to(cr, 336, 150); cairo_line_to(cr, 312, 400); cairo_line_to(cr, 200, 400);
             cairo_close_path(cr); cairo_fill(cr);
             Ink(cr);
             // The pearls sit 20 pixels apart from x = 215 to 295, at y = 370 and 352 in turn.
             // Filling each one inside the loop keeps the arcs from being joined into one shape.
             for (int i = 0; i < 5; ++i) { cairo_arc(cr, 215 + i * 20, 370 - (i % 2) * 18, 10, 0, 2 * M_PI); cairo_fill(cr); }
             cairo_set_line_width(cr, 14); cairo_move_to(cr, 280, 160); cairo_line_to(cr, 310, 90); cairo_stroke(cr);
         }},
        {"reward_notebook", 0.36, 0.49, 0.98, [](cairo_t* cr) {
             White(cr); RoundedRect(cr, 160, 120, 200, 270, 20); cairo_fill(cr);
             Ink(cr); cairo_set_line_width(cr, 10);
             for (int i = 0; i < 4; ++i) { cairo_move_to(cr, 195, 190 + i * 45); cairo_line_to(cr, 325, 190 + i * 45); cairo_stroke(cr); }
         }},
        {"reward_sticker_set", 0.96, 0.64, 0.78, [](cairo_t* cr) {
             White(cr);
             for (int i = 0; i < 5; ++i) {
                 // Each step turns 144 degrees, from the top point at (256, 126) to the next
                 // corner but one, so five lines make a star rather than a pentagon.
                 double a = -M_PI / 2 + i * 4 * M_PI / 5;
                 i == 0 ? cairo_move_to(cr, 256 + 130 * std::cos(a), 256 + 130 * std::sin(a))
                        : cairo_line_to(cr, 256 + 130 * std::cos(a), 256 + 130 * std::sin(a));
             }
             // The lines go round the middle of the star twice. The winding rule fills it, where
             // the even-odd rule would leave a hole.
             cairo_close_path(cr); cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING); cairo_fill(cr);
         }},
        {"reward_movie_ticket", 0.94, 0.31, 0.43, [](cairo_t* cr) {
             White(cr); RoundedRect(cr, 110, 180, 292, 152, 24); cairo_fill(cr);
             // The card colour again: circles of it on the ticket's left and right edges look like
             // punched notches. It must be changed together with the colour at the head of this
             // entry.
             cairo_set_source_rgb(cr, 0.94, 0.31, 0.43);
             cairo_arc(cr, 110, 256, 26, 0, 2 * M_PI); cairo_fill(cr); cairo_arc(cr, 402, 256, 26, 0, 2 * M_PI); cairo_fill(cr);
             Ink(cr); cairo_set_line_width(cr, 8); cairo_set_dash(cr, (const double[]){14, 10}, 2, 0);
             cairo_move_to(cr, 310, 190); cairo_line_to(cr, 310, 322); cairo_stroke(cr);
         }},
        {"reward_plant_kit", 0.24, 0.77, 0.56, [](cairo_t* cr) {
             White(cr); cairo_move_to(cr, 190, 300); cairo_line_to(cr, 322, 300); cairo_line_to(cr, 300, 410); cairo_line_to(cr, 212, 410);
             cairo_close_path(cr); cairo_fill(cr);
             // Points are transformed when they are added, so restoring before the fill keeps the
             // stretched leaf, 64 pixels by 36 from its centre.
             cairo_save(cr); cairo_translate(cr, 210, 220); cairo_scale(cr, 1.6, 0.9); cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI); cairo_restore(cr); cairo_fill(cr);
             cairo_save(cr); cairo_translate(cr, 302, 190); cairo_scale(cr, 1.6, 0.9); cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI); cairo_restore(cr); cairo_fill(cr);
             cairo_set_line_width(cr, 14); cairo_move_to(cr, 256, 300); cairo_line_to(cr, 256, 190); cairo_stroke(cr);
         }},
        {"reward_music_month", 0.71, 0.55, 1.0, [](cairo_t* cr) {
             White(cr); cairo_arc(cr, 200, 350, 44, 0, 2 * M_PI); cairo_fill(cr); cairo_arc(cr, 340, 320, 44, 0, 2 * M_PI); cairo_fill(cr);
             cairo_set_line_width(cr, 18); cairo_move_to(cr, 236, 350); cairo_line_to(cr, 236, 150); cairo_line_to(cr, 376, 120);
             cairo_line_to(cr, 376, 320); cairo_stroke(cr);
         }},
        {"reward_headphones", 0.31, 0.70, 0.75, [](cairo_t* cr) {
             // The band ends at x = 126 and 386, y = 280, inside the two ear cups, which start at
             // y = 270 and hide its cut ends.
             White(cr); cairo_set_line_width(cr, 26); cairo_arc(cr, 256, 280, 130, M_PI, 2 * M_PI); cairo_stroke(cr);
             RoundedRect(cr, 110, 270, 60, 110, 24); cairo_fill(cr); RoundedRect(cr, 342, 270, 60, 110, 24); cairo_fill(cr);
         }},
        {"reward_draft_voucher", 0.79, 0.80, 0.85, [](cairo_t* cr) {
             White(cr); RoundedRect(cr, 120, 170, 272, 172, 24); cairo_fill(cr);
             Ink(cr); cairo_set_line_width(cr, 10);
             cairo_move_to(cr, 160, 230); cairo_line_to(cr, 352, 230); cairo_stroke(cr);
             cairo_move_to(cr, 160, 280); cairo_line_to(cr, 290, 280); cairo_stroke(cr);
         }},
    };
    int failures = 0;
    for (const Picture& picture : pictures) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0xFD / 255.0, 0xF7 / 255.0, 0xFF / 255.0);
        cairo_paint(cr);
        RoundedRect(cr, 24, 24, SIZE - 48, SIZE - 48, 64);
        cairo_set_source_rgb(cr, picture.r, picture.g, picture.b);
        cairo_fill(cr);
        // The source is still the card colour here, so a lambda has to set its own before painting
        // or its shapes would not show.
        picture.draw(cr);
        cairo_destroy(cr);
        std::string path = folder + "/" + picture.name + ".png";
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            // The loop goes on after a failed write, so one run reports every file that could not
            // be written.
            ++failures;
        }
        cairo_surface_destroy(surface);
    }
    return failures == 0 ? 0 : 1;
}
