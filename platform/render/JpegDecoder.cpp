/*
 * Turns a JPEG held in memory into a Cairo surface through libjpeg, whose fatal errors leave by
 * longjmp instead of returning. Decode installs the error hooks and the jump target, and
 * DecodeOrJump runs the libjpeg calls in their required order. Whichever way that ends, control
 * comes back to Decode, which frees the decompressor, the scratch row and a surface that was not
 * handed out. The surface and scratch pointers belong to Decode for that reason: what was
 * allocated before a jump stays reachable.
 */
#include "platform/render/JpegDecoder.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace platform::render {

namespace {

struct ErrorManager {
    // Must stay the first member: libjpeg hands back a pointer to base, and the callbacks cast it
    // to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

[[noreturn]] void OnFatal(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // libjpeg requires that error_exit does not return. The message is already formatted, so
    // Decode can pass it on after the jump.
    std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    // Warnings are not printed; premature end of data is remembered as a failure.
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    // On early end of data libjpeg only warns and fills in the remaining rows, so the row count
    // alone would look complete.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) manager->truncated = true;
}

void Fail(std::string* error, const char* message) {
    if (error) *error = message;
}

// Adobe writes CMYK inverted, as nearly every CMYK JPEG in the wild is.
void CmykRowToArgb(const JSAMPLE* cmyk, std::uint32_t* argb, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        std::uint32_t k = cmyk[3];
        // Inverted samples mean 255 is no ink: k = 0 gives black whatever the rest, and a sample
        // of 200 with k = 128 gives 25600 / 255 = 100.
        std::uint32_t r = cmyk[0] * k / 255, g = cmyk[1] * k / 255, b = cmyk[2] * k / 255;
        argb[x] = 0xff000000u | (r << 16) | (g << 8) | b;
    }
}

// No C++ object with a destructor lives in this frame: longjmp leaves it from libjpeg's calls.
// Kept out of line so that its locals are not the setjmp caller's.
[[gnu::noinline]] cairo_surface_t* DecodeOrJump(jpeg_decompress_struct& info, ErrorManager& manager, const unsigned char* data,
                              size_t size, cairo_surface_t* volatile& surface, JSAMPLE* volatile& scratch,
                              std::string* error) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // libjpeg turns YCCK into CMYK but neither into RGB, so both come out as CMYK and are
    // converted row by row below.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA; // bytes of a native 0xAARRGGBB word
#else
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_ARGB;
#endif
    // Checked before decompression starts and the surface is allocated. The side limits come
    // first, which keeps the product at 32767 * 32767 or less, within even a 32-bit long.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > JpegDecoder::MAX_SIDE ||
        info.image_height > JpegDecoder::MAX_SIDE ||
        static_cast<long>(info.image_width) * static_cast<long>(info.image_height) > JpegDecoder::MAX_PIXELS) {
        Fail(error, "the picture is too large");
        return nullptr;
    }
    jpeg_start_decompress(&info);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(info.output_width),
                                         static_cast<int>(info.output_height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Fail(error, cairo_status_to_string(cairo_surface_status(surface)));
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    if (cmyk) scratch = static_cast<JSAMPLE*>(std::malloc(static_cast<size_t>(info.output_width) * 4));
    while (info.output_scanline < info.output_height) {
        // The scanline counter advances with each read, so the row address is worked out before
        // it; stride may exceed width * 4.
        unsigned char* row = pixels + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(stride);
        JSAMPROW target = cmyk ? scratch : row;
        if (jpeg_read_scanlines(&info, &target, 1) != 1) break;
        if (cmyk) CmykRowToArgb(scratch, reinterpret_cast<std::uint32_t*>(row), info.output_width);
    }
    if (manager.truncated || info.output_scanline < info.output_height) {
        Fail(error, "the JPEG data ends early");
        return nullptr;
    }
    jpeg_finish_decompress(&info);
    // Cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface);
    cairo_surface_t* done = surface;
    // Ownership moves to the caller; left set, Decode would destroy the surface being returned.
    surface = nullptr;
    return done;
}

} // namespace

bool JpegDecoder::LooksLikeJpeg(const unsigned char* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

cairo_surface_t* JpegDecoder::Decode(const unsigned char* data, size_t size, std::string* error) {
    if (!LooksLikeJpeg(data, size)) {
        Fail(error, "not JPEG data");
        return nullptr;
    }
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    ErrorManager manager;
    std::memset(&manager, 0, sizeof manager);
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = OnFatal;
    manager.base.emit_message = OnMessage;
    // Volatile because these change between setjmp and longjmp; ordinary locals would have
    // indeterminate values after the jump.
    cairo_surface_t* volatile surface = nullptr;
    JSAMPLE* volatile scratch = nullptr;
    cairo_surface_t* volatile result = nullptr;
    if (setjmp(manager.jump) == 0) {
        result = DecodeOrJump(info, manager, data, size, surface, scratch, error);
    } else {
        Fail(error, manager.message);
    }
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    std::free(scratch);
    return result;
}

} // namespace platform::render
