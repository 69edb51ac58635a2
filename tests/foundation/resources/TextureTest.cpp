/*
 * Encodes tiny PNGs in memory with cairo, decodes them through Texture::DecodeImage and checks
 * that size, format and pixel values come out as expected.
 */
#include "foundation/resources/Texture.h"

#include "platform/render/Image.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

// A 3 x 2 PNG in the given format, its top-left pixel `argb` (premultiplied), the rest clear.
platform::net::Bytes Png(cairo_format_t format, uint32_t argb) {
    cairo_surface_t* surface = cairo_image_surface_create(format, 3, 2);
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    *reinterpret_cast<uint32_t*>(data) = argb;
    // The pixel was written directly into memory, so cairo must be told before it reads the
    // surface again.
    cairo_surface_mark_dirty(surface);
    platform::net::Bytes bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* chunk, unsigned int length) {
            auto* out = static_cast<platform::net::Bytes*>(closure);
            // Cairo hands over the file in pieces, which are appended in order; the buffer comes
            // in through the closure because a C callback cannot capture.
            out->insert(out->end(), chunk, chunk + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

TEST(TextureTest, OpaqueAndTranslucentPngsDecodeToArgbWithTheirPixels) {
    struct Case {
        cairo_format_t format;
        uint32_t written;
        uint32_t read;
    };
    // RGB24 ignores its top byte, so 00336699 must return with full alpha as FF336699. The ARGB32
    // pixel is already premultiplied, with no colour above its alpha of 80, and returns unchanged.
    for (const Case& c : {Case{CAIRO_FORMAT_RGB24, 0x00336699u, 0xFF336699u}, Case{CAIRO_FORMAT_ARGB32, 0x80402010u, 0x80402010u}}) {
        auto image = foundation::Texture::DecodeImage(Png(c.format, c.written));
        ASSERT_TRUE(image);
        cairo_surface_t* native = image->Native();
        ASSERT_EQ(cairo_image_surface_get_format(native), CAIRO_FORMAT_ARGB32);
        EXPECT_EQ(image->Width(), 3);
        EXPECT_EQ(image->Height(), 2);
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(native));
        EXPECT_EQ(row[0], c.read) << c.format;
        // The second pixel was left at zero, which means opaque black in RGB24 but fully clear in
        // ARGB32.
        EXPECT_EQ(row[1] >> 24, c.format == CAIRO_FORMAT_RGB24 ? 0xFFu : 0u) << c.format;
    }
}

} // namespace
