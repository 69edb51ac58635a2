/*
 * Writes a picture to a PNG file through libpng, one row at a time. WritePng checks the arguments,
 * opens the file and owns the row buffer and the error message; Encode drives libpng and uses
 * UnpremultiplyRow to convert each row. A libpng error jumps back into Encode, which frees the
 * libpng structs and returns false, and WritePng then removes the partial file.
 */
#include "platform/render/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::render {

namespace {

// Cairo's own rounding when it un-premultiplies, so a picture reads back exactly as before.
void UnpremultiplyRow(const std::uint32_t* source, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        // The pixel is read as one 32-bit word with alpha in its top byte, while the output is
        // written byte by byte as R, G, B, A, whatever the machine's byte order.
        std::uint32_t pixel = source[x];
        std::uint32_t alpha = pixel >> 24;
        std::uint8_t* o = out + static_cast<size_t>(x) * 4;
        // Without this case the division below would be by zero.
        if (alpha == 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        std::uint32_t r = (pixel >> 16) & 0xFF;
        std::uint32_t g = (pixel >> 8) & 0xFF;
        std::uint32_t b = pixel & 0xFF;
        if (alpha != 0xFF) {
            // Adding half of alpha rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. Premultiplied input has no channel above its alpha, which keeps the result
            // within 255.
            r = (r * 255 + alpha / 2) / alpha;
            g = (g * 255 + alpha / 2) / alpha;
            b = (b * 255 + alpha / 2) / alpha;
        }
        o[0] = static_cast<std::uint8_t>(r);
        o[1] = static_cast<std::uint8_t>(g);
        o[2] = static_cast<std::uint8_t>(b);
        o[3] = static_cast<std::uint8_t>(alpha);
    }
}

struct PngFailure {
    std::string message;
};

// libpng does not allow an error handler to return, so this one keeps the message and then jumps
// to the setjmp in Encode.
void OnPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    if (failure) failure->message = message ? message : "libpng error";
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Everything that setjmp may skip lives outside this frame.
bool Encode(std::FILE* file, const std::uint8_t* data, int width, int height, int stride, std::vector<std::uint8_t>& row,
            PngFailure& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
    if (!png) {
        failure.message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        failure.message = "out of memory";
        return false;
    }
    // The first pass returns 0 and goes on; an error in a later libpng call lands here with a
    // nonzero value. Neither png nor info is changed after this point, so both are still valid to
    // destroy.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may be more than width * 4. One buffer serves all
        // rows, because libpng is done with it when png_write_row returns.
        UnpremultiplyRow(reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride), row.data(),
                         width);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool WritePng(const std::string& path, const std::uint8_t* data, int width, int height, int stride,
              std::string* error) {
    if (!data || width <= 0 || height <= 0 || stride < width * 4) {
        if (error) *error = "cannot write " + path + ": no picture";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<std::uint8_t> row(static_cast<size_t>(width) * 4);
    PngFailure failure;
    bool written = Encode(file, data, width, height, stride, row, failure);
    // Closing flushes what stdio still holds, so a full disk may show up only here. It is a
    // statement of its own so that the file is closed even when encoding failed.
    bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    if (error) *error = "cannot write " + path + ": " + (written ? std::string("write error") : failure.message);
    return false;
}

} // namespace platform::render
