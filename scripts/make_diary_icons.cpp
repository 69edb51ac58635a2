// Draws the diary's pictures with Cairo: the twelve mood faces (assets/sprites/mood/*.png), round
// faces in the mood's colour with one expression each, and the reason pictograms
// (assets/sprites/reason/*.png), white line pictures in one stroke weight that the app tints.
// Run again only when a picture changes:
//   g++ -std=c++20 scripts/make_diary_icons.cpp $(pkg-config --cflags --libs cairo) -o /tmp/diary-icons
//   /tmp/diary-icons assets/sprites
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two tables in main pair each file name with a lambda that holds the picture's strokes. DrawFace
// and DrawPictogram take one entry at a time, make a new surface and context, set the colour, line
// width and round caps, call the lambda and write the PNG. The helpers share state only through
// the Cairo context: a colour or width stays in force until another call changes it. Line, Dot,
// Arc and Drop end in a stroke or fill, which empties the path for the next shape. Coordinates are
// pixels from the top left, with y growing downwards.
constexpr int FACE = 256;
constexpr int PICTOGRAM = 128;
// Used for both kinds of picture, so it looks twice as heavy on a 128 pixel pictogram as on a 256
// pixel face. A lambda that picks another width has to set this one again before lines that should
// match.
constexpr double STROKE = 10;

// Splits 0xRRGGBB into bytes and scales each to Cairo's 0 to 1 range: 0x23264A gives 35/255,
// 38/255 and 74/255. The colour applies to later strokes and fills, not to what is already
// painted.
void Rgb(cairo_t* cr, unsigned hex, double alpha = 1) {
    cairo_set_source_rgba(cr, ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha);
}
void Ink(cairo_t* cr) { Rgb(cr, 0x23264A); }
void Line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}
void Dot(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo_arc would first draw a straight line from any current point to
    // the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}
// An arc through the face: from angle a1 to a2 around (x, y).
void Arc(cairo_t* cr, double x, double y, double r, double a1, double a2) {
    // Angles start at the right and grow clockwise on screen, because y points down. So M_PI to 2
    // * M_PI passes over the top and makes a hump, while 0 to M_PI passes under the bottom and
    // makes a bowl.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, a1, a2);
    cairo_stroke(cr);
}
// The tip is at y - size and the round end at y + size, with the left curve mirroring the right
// one. The source is left on the drop's colour, so ink lines belong before this call or need Ink
// again after it.
void Drop(cairo_t* cr, double x, double y, double size, unsigned colour) {
    Rgb(cr, colour);
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.9, y + size * 0.2, x + size * 0.6, y + size, x, y + size);
    cairo_curve_to(cr, x - size * 0.6, y + size, x - size * 0.9, y + size * 0.2, x, y - size);
    cairo_fill(cr);
}
// The cheeks sit 58 pixels either side of the centre line at x = 128. The translucent pink stays
// set afterwards, so this comes after the ink parts of a face.
void Blush(cairo_t* cr) {
    Rgb(cr, 0xFF6F91, 0.35);
    Dot(cr, 70, 160, 16);
    Dot(cr, 186, 160, 16);
}

// One row of the face table: the name becomes the file name, the colour fills the disc, and the
// expression draws on top of it.
struct Face {
    std::string name;
    unsigned colour;
    std::function<void(cairo_t*)> expression;
};

void DrawFace(const std::string& file, const Face& face) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, FACE, FACE);
    cairo_t* cr = cairo_create(surface);
    Rgb(cr, face.colour);
    Dot(cr, 128, 128, 118);
    // A soft rim and a highlight give the flat disc some roundness.
    Rgb(cr, 0x000000, 0.12);
    cairo_set_line_width(cr, 6);
    // With a 6 pixel line, radius 115 covers 112 to 118, so the rim ends exactly at the edge of
    // the disc of radius 118.
    Arc(cr, 128, 128, 115, 0, 2 * M_PI);
    Rgb(cr, 0xFFFFFF, 0.35);
    cairo_save(cr);
    cairo_translate(cr, 84, 62);
    // Stretches the circle of radius 16 into an ellipse reaching 25.6 pixels sideways and 16 up
    // and down. The restore below has to come before the expression, or the whole face would be
    // shifted and stretched too.
    cairo_scale(cr, 1.6, 1);
    Dot(cr, 0, 0, 16);
    cairo_restore(cr);
    Ink(cr);
    cairo_set_line_width(cr, STROKE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The expression starts with ink, the standard width and round line ends, and may change them
    // freely, since the context is thrown away after it.
    face.expression(cr);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    cairo_surface_destroy(surface);
}

struct Pictogram {
    std::string name;
    std::function<void(cairo_t*)> draw;
};

void DrawPictogram(const std::string& file, const Pictogram& pictogram) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PICTOGRAM, PICTOGRAM);
    cairo_t* cr = cairo_create(surface);
    // Nothing is painted behind the drawing, so the background stays transparent and only the
    // white lines carry opacity.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, STROKE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pictogram.draw(cr);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    cairo_surface_destroy(surface);
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "assets/sprites";
    const std::vector<Face> faces = {
        {"happy", 0xFFC83D, [](cairo_t* cr) {
             // Both eyes are humps with their tops at y = 94. The mouth runs through 0.5 * M_PI,
             // so it is a bowl whose lowest point is y = 190.
             Arc(cr, 88, 112, 18, M_PI, 2 * M_PI);   // eyes closed in a smile
             Arc(cr, 168, 112, 18, M_PI, 2 * M_PI);
             Arc(cr, 128, 140, 50, 0.15 * M_PI, 0.85 * M_PI);
             Blush(cr);
         }},
        {"exciting", 0xFF8A3D, [](cairo_t* cr) {
             Dot(cr, 88, 104, 16);
             Dot(cr, 168, 104, 16);
             Rgb(cr, 0xFFFFFF);
             Dot(cr, 93, 98, 6);
             Dot(cr, 173, 98, 6);
             // Back to ink after the white glints in the eyes; otherwise the mouth would be filled
             // white.
             Ink(cr);
             // A wide open laugh.
             cairo_move_to(cr, 78, 146);
             cairo_curve_to(cr, 88, 216, 168, 216, 178, 146);
             cairo_close_path(cr);
             cairo_fill(cr);
             Rgb(cr, 0xFF6F91);
             Dot(cr, 128, 188, 18);
         }},
        {"normal", 0x8FD3A8, [](cairo_t* cr) {
             Dot(cr, 88, 110, 13);
             Dot(cr, 168, 110, 13);
             Line(cr, 96, 168, 160, 168);
         }},
        {"stress", 0xF26D6D, [](cairo_t* cr) {
             Line(cr, 66, 84, 104, 96);       // brows pulled in
             Line(cr, 190, 84, 152, 96);
             Dot(cr, 90, 118, 11);
             Dot(cr, 166, 118, 11);
             cairo_move_to(cr, 84, 174);      // a clenched zigzag
             // The seven points are 15 pixels apart, from x = 84 to x = 174. Odd steps go up to y
             // = 160 and even ones back to 174, so six steps end at the height where the line
             // began.
             for (int i = 1; i <= 6; ++i) cairo_line_to(cr, 84 + i * 15, i % 2 ? 160 : 174);
             cairo_stroke(cr);
             Drop(cr, 206, 76, 16, 0x7FD0FF);
         }},
        {"nervous", 0xB58CFF, [](cairo_t* cr) {
             cairo_set_line_width(cr, 8);
             Arc(cr, 88, 112, 20, 0, 2 * M_PI);   // wide eyes
             Arc(cr, 168, 112, 20, 0, 2 * M_PI);
             Dot(cr, 88, 114, 8);
             Dot(cr, 168, 114, 8);
             cairo_set_line_width(cr, STROKE);
             cairo_move_to(cr, 92, 172);          // a wobbly mouth
             // The control points on both sides of (128, 172) lie on one straight line, (114, 186)
             // and (142, 158), so the two waves join without a kink.
             cairo_curve_to(cr, 106, 158, 114, 186, 128, 172);
             cairo_curve_to(cr, 142, 158, 150, 186, 164, 172);
             cairo_stroke(cr);
             Drop(cr, 50, 84, 14, 0x7FD0FF);
         }},
        {"bored", 0x9AA5B1, [](cairo_t* cr) {
             Line(cr, 70, 112, 106, 112);         // heavy lids
             Line(cr, 150, 112, 186, 112);
             // The pupils reach from y = 113 to 131 and the lid strokes from 107 to 117, so the
             // lids cover the tops of the eyes.
             Dot(cr, 88, 122, 9);
             Dot(cr, 168, 122, 9);
             Line(cr, 108, 172, 164, 164);        // a mouth that slides aside
         }},
        {"sad", 0x5B8DEF, [](cairo_t* cr) {
             Dot(cr, 88, 112, 12);
             Dot(cr, 168, 112, 12);
             // The centre lies below the mouth and the arc passes over the top of its circle,
             // which turns the corners down: the middle is at y = 164, the ends near 183.
             Arc(cr, 128, 210, 46, 1.2 * M_PI, 1.8 * M_PI);
             Drop(cr, 84, 146, 13, 0xBFE4FF);
         }},
        {"angry", 0xE0433B, [](cairo_t* cr) {
             cairo_set_line_width(cr, 12);
             Line(cr, 62, 82, 110, 104);          // brows in a V
             Line(cr, 194, 82, 146, 104);
             cairo_set_line_width(cr, STROKE);
             Dot(cr, 92, 124, 11);
             Dot(cr, 164, 124, 11);
             Arc(cr, 128, 208, 40, 1.25 * M_PI, 1.75 * M_PI);
         }},
        {"proud", 0xF5A3C7, [](cairo_t* cr) {
             Arc(cr, 88, 104, 18, 0.1 * M_PI, 0.9 * M_PI);   // eyes shut, content
             Arc(cr, 168, 104, 18, 0.1 * M_PI, 0.9 * M_PI);
             cairo_move_to(cr, 100, 160);                     // a lopsided, pleased smile
             cairo_curve_to(cr, 120, 184, 150, 180, 170, 150);
             cairo_stroke(cr);
             Blush(cr);
             Rgb(cr, 0xFFF3A0);                               // a little sparkle
             Dot(cr, 206, 64, 10);
         }},
        {"disappoint", 0x7C6FB0, [](cairo_t* cr) {
             Line(cr, 70, 96, 104, 88);           // brows sloping down outwards
             Line(cr, 186, 96, 152, 88);
             Dot(cr, 88, 124, 10);                // eyes cast down
             Dot(cr, 168, 124, 10);
             cairo_move_to(cr, 94, 180);
             // Controls above the end points pull the curve up to y = 168 in the middle, 12 pixels
             // above its ends, which makes a frown.
             cairo_curve_to(cr, 110, 164, 146, 164, 162, 180);
             cairo_stroke(cr);
         }},
        {"lonely", 0x4FB3BF, [](cairo_t* cr) {
             Dot(cr, 76, 116, 10);                // looking away to the side
             Dot(cr, 150, 116, 10);
             Line(cr, 90, 170, 132, 170);
             Drop(cr, 150, 148, 12, 0xD6F3F6);
             Rgb(cr, 0xFFFFFF, 0.55);             // a small moon of its own
             cairo_new_sub_path(cr);
             cairo_arc(cr, 206, 62, 16, 0, 2 * M_PI);
             cairo_fill(cr);
         }},
        {"confused", 0xC28B5A, [](cairo_t* cr) {
             Line(cr, 68, 92, 104, 86);           // one brow up
             Arc(cr, 168, 92, 22, 1.1 * M_PI, 1.9 * M_PI);
             Dot(cr, 88, 116, 11);
             Dot(cr, 168, 116, 11);
             cairo_move_to(cr, 94, 176);
             cairo_curve_to(cr, 112, 160, 128, 192, 162, 168);
             cairo_stroke(cr);
             cairo_set_line_width(cr, 8);         // a question mark beside the head
             // The hook starts at the left, goes over the top and stops at 2.4 * M_PI, which is
             // near (216, 71). The stem starts at (216, 72), so the two must be moved together.
             Arc(cr, 212, 58, 14, 1.0 * M_PI, 2.4 * M_PI);
             Line(cr, 216, 72, 212, 84);
             Dot(cr, 212, 98, 5);
         }},
    };
    const std::vector<Pictogram> pictograms = {
        {"study", [](cairo_t* cr) {   // an open book
             cairo_move_to(cr, 64, 40); cairo_curve_to(cr, 48, 30, 28, 30, 16, 36); cairo_line_to(cr, 16, 96);
             cairo_curve_to(cr, 28, 90, 48, 90, 64, 100); cairo_curve_to(cr, 80, 90, 100, 90, 112, 96);
             cairo_line_to(cr, 112, 36); cairo_curve_to(cr, 100, 30, 80, 30, 64, 40); cairo_close_path(cr); cairo_stroke(cr);
             Line(cr, 64, 40, 64, 98);
         }},
        {"family", [](cairo_t* cr) {  // a house
             cairo_move_to(cr, 16, 60); cairo_line_to(cr, 64, 20); cairo_line_to(cr, 112, 60); cairo_stroke(cr);
             cairo_rectangle(cr, 30, 56, 68, 52); cairo_stroke(cr);
             cairo_rectangle(cr, 56, 78, 16, 30); cairo_stroke(cr);
         }},
        {"friends", [](cairo_t* cr) { // two heads and shoulders
             Arc(cr, 44, 44, 14, 0, 2 * M_PI); Arc(cr, 86, 44, 14, 0, 2 * M_PI);
             // The shoulders are open half circles reaching from x = 16 to 72 and from 58 to 114,
             // so the two figures overlap by 14 pixels.
             Arc(cr, 44, 104, 28, 1.0 * M_PI, 2.0 * M_PI); Arc(cr, 86, 104, 28, 1.0 * M_PI, 2.0 * M_PI);
         }},
        {"love", [](cairo_t* cr) {    // a heart
             cairo_move_to(cr, 64, 106); cairo_curve_to(cr, 8, 70, 16, 20, 46, 22);
             // The right half repeats the left with each x replaced by 128 - x, so a change to one
             // half needs the same change in the other.
             cairo_curve_to(cr, 56, 22, 62, 30, 64, 38); cairo_curve_to(cr, 66, 30, 72, 22, 82, 22);
             cairo_curve_to(cr, 112, 20, 120, 70, 64, 106); cairo_close_path(cr); cairo_stroke(cr);
         }},
        {"health", [](cairo_t* cr) {  // a cross in a rounded box
             // Cairo joins successive arcs in one path with straight lines, so four corner arcs
             // taken clockwise also give the sides. The last side comes from close_path, and
             // corners in another order would cross the box.
             cairo_new_sub_path(cr); cairo_arc(cr, 40, 40, 18, M_PI, 1.5 * M_PI); cairo_arc(cr, 88, 40, 18, 1.5 * M_PI, 2 * M_PI);
             cairo_arc(cr, 88, 88, 18, 0, 0.5 * M_PI); cairo_arc(cr, 40, 88, 18, 0.5 * M_PI, M_PI); cairo_close_path(cr); cairo_stroke(cr);
             Line(cr, 64, 44, 64, 84); Line(cr, 44, 64, 84, 64);
         }},
        {"self", [](cairo_t* cr) {    // one person
             Arc(cr, 64, 40, 18, 0, 2 * M_PI); Arc(cr, 64, 110, 36, 1.0 * M_PI, 2.0 * M_PI);
         }},
        {"social", [](cairo_t* cr) {  // a phone with a speech mark
             cairo_new_sub_path(cr); cairo_arc(cr, 48, 24, 10, M_PI, 1.5 * M_PI); cairo_arc(cr, 80, 24, 10, 1.5 * M_PI, 2 * M_PI);
             cairo_arc(cr, 80, 104, 10, 0, 0.5 * M_PI); cairo_arc(cr, 48, 104, 10, 0.5 * M_PI, M_PI); cairo_close_path(cr); cairo_stroke(cr);
             Line(cr, 58, 98, 70, 98);
             Line(cr, 52, 50, 76, 50); Line(cr, 52, 66, 70, 66);
         }},
        {"money", [](cairo_t* cr) {   // a coin
             Arc(cr, 64, 64, 44, 0, 2 * M_PI);
             Line(cr, 64, 36, 64, 92);
             cairo_move_to(cr, 80, 50); cairo_curve_to(cr, 70, 40, 48, 44, 50, 58); cairo_curve_to(cr, 52, 70, 78, 62, 78, 76);
             cairo_curve_to(cr, 78, 88, 56, 90, 48, 80); cairo_stroke(cr);
         }},
        {"hobby", [](cairo_t* cr) {   // a music note
             Line(cr, 52, 92, 52, 24); Line(cr, 52, 24, 96, 16); Line(cr, 96, 16, 96, 82);
             // Each note head has its right edge on its stem: 40 + 12 = 52 and 84 + 12 = 96.
             Arc(cr, 40, 94, 12, 0, 2 * M_PI); Arc(cr, 84, 84, 12, 0, 2 * M_PI);
         }},
        {"other", [](cairo_t* cr) {   // three dots
             Dot(cr, 30, 64, 10); Dot(cr, 64, 64, 10); Dot(cr, 98, 64, 10);
         }},
    };
    // For "happy" and the default folder the path is assets/sprites/mood/happy.png. No folders are
    // made here, so mood and reason must already exist inside the target folder.
    for (const Face& face : faces) DrawFace(folder + "/mood/" + face.name + ".png", face);
    for (const Pictogram& pictogram : pictograms) DrawPictogram(folder + "/reason/" + pictogram.name + ".png", pictogram);
    return 0;
}
