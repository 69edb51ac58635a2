// Puts every screenshot of the end-to-end scripts on one PNG, so a person sees all the screens at
// once. The folder holds one subfolder per script with its shots; each thumbnail is labelled
// "script / shot".
//   contact-sheet SCREENS_DIR OUT.png
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int THUMB_WIDTH = 216;
constexpr int THUMB_HEIGHT = 384;
constexpr int LABEL_HEIGHT = 48;
constexpr int GAP = 16;
constexpr int COLUMNS = 10;

struct Shot {
    std::string script;
    std::string name;
    fs::path path;
};

// Returns an empty list when root cannot be opened, because the error code keeps the iterator's
// constructor from throwing; main then reports that there are no screenshots.
std::vector<Shot> Collect(const fs::path& root) {
    std::vector<Shot> shots;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        // The comparison is case-sensitive, so a file ending in ".PNG" is skipped.
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        fs::path relative = fs::relative(entry.path().parent_path(), root);
        // Shots lying directly in root have no subfolder and get "-" as script; one in root/a/b
        // gets "a/b".
        shots.push_back({relative.empty() || relative == "." ? std::string("-") : relative.string(),
                         entry.path().stem().string(), entry.path()});
    }
    // Directory iteration has no defined order, so sorting keeps the sheet the same between runs.
    // Names compare as plain strings: "10" comes before "2".
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) {
        return a.script != b.script ? a.script < b.script : a.name < b.name;
    });
    return shots;
}

void DrawLabel(cairo_t* cr, const std::string& text, double x, double y) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans 11");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, THUMB_WIDTH * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
    // A negative height counts lines instead of Pango units: at most two are shown, and the
    // ellipsis set next marks the cut.
    pango_layout_set_height(layout, -2);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_set_source_rgb(cr, 0.14, 0.15, 0.29);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

void DrawThumb(cairo_t* cr, const Shot& shot, double x, double y) {
    // Cairo returns an error surface, not null, for an unreadable file, so the status decides, and
    // the surface is destroyed on both paths.
    cairo_surface_t* image = cairo_image_surface_create_from_png(shot.path.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // The smaller ratio keeps the whole image inside the box without distortion: 1080x2400
        // gives min(0.2, 0.16) = 0.16, so it is drawn about 173x384 from the top left corner.
        double scale = std::min(double(THUMB_WIDTH) / cairo_image_surface_get_width(image),
                                double(THUMB_HEIGHT) / cairo_image_surface_get_height(image));
        // Without save and restore, the scaling would also shrink the frame and label drawn below.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        // The filter belongs to the current source pattern, so it must be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        cairo_set_source_rgb(cr, 0.94, 0.31, 0.43);
        cairo_rectangle(cr, x, y, THUMB_WIDTH, THUMB_HEIGHT);
        cairo_fill(cr);
    }
    cairo_surface_destroy(image);
    // The half-pixel offset puts the one-pixel line on whole pixels just outside the thumbnail.
    cairo_set_source_rgb(cr, 0.8, 0.81, 0.87);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x - 0.5, y - 0.5, THUMB_WIDTH + 1, THUMB_HEIGHT + 1);
    cairo_stroke(cr);
    DrawLabel(cr, shot.script + " / " + shot.name, x, y + THUMB_HEIGHT + 4);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCREENS_DIR OUT.png\n", argv[0]);
        return 2;
    }
    std::vector<Shot> shots = Collect(argv[1]);
    if (shots.empty()) {
        std::fprintf(stderr, "no screenshots under %s\n", argv[1]);
        return 1;
    }
    // Fewer than ten shots give a narrower sheet. The empty check above keeps this at least 1, so
    // the divisions below are valid.
    int columns = std::min<int>(COLUMNS, int(shots.size()));
    // Rounds up: 23 shots in 10 columns give 32 / 10 = 3 rows.
    int rows = int((shots.size() + columns - 1) / columns);
    int width = GAP + columns * (THUMB_WIDTH + GAP);
    int height = GAP + rows * (THUMB_HEIGHT + LABEL_HEIGHT + GAP);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    // A new RGB24 surface starts black, hence the white fill.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < shots.size(); ++i) {
        int column = int(i) % columns;
        int row = int(i) / columns;
        DrawThumb(cr, shots[i], GAP + column * (THUMB_WIDTH + GAP), GAP + row * (THUMB_HEIGHT + LABEL_HEIGHT + GAP));
    }
    cairo_destroy(cr);
    // This status also reports an error the sheet already carries, such as a failed creation.
    cairo_status_t status = cairo_surface_write_to_png(sheet, argv[2]);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], cairo_status_to_string(status));
        return 1;
    }
    std::printf("%zu screenshots on %s\n", shots.size(), argv[2]);
    return 0;
}
