// The floor of a cold start: a program that lays out one Thai line with Pango and writes a
// 540 x 960 picture with Cairo, nothing else.
#include <cairo.h>
#include <pango/pangocairo.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 540, 960);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.92, 0.96, 1.0);
    cairo_paint(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sawasdee 20");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "สวัสดีครับ", -1);
    cairo_set_source_rgb(cr, 0.14, 0.15, 0.29);
    cairo_move_to(cr, 40, 40);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
