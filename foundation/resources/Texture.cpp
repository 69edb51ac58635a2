/*
 * Decodes PNG or JPEG bytes into shared images and wraps images as textures with a sprite id.
 * DecodeImage picks the decoder by the leading bytes, then passes the surface through AsArgb32
 * before Image adopts it; bytes that cannot be decoded end in a TextureDecodeError. A Texture adds
 * its image to SpriteStore when constructed and removes it when destroyed, so spriteId is tied to
 * the object's lifetime.
 */
#include "foundation/resources/Texture.h"

#include "foundation/resources/TextureDecodeError.h"
#include "platform/render/Image.h"
#include "platform/render/JpegDecoder.h"
#include "platform/render/SpriteStore.h"

#include <cairo.h>

#include <cstring>

namespace foundation {

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PngReader {
    const platform::net::Bytes* bytes;
    size_t at = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // A request is met in full or refused: with 100 bytes and at = 96, asking for 8 fails, as 104
    // > 100, and at stays put.
    if (reader->at + length > reader->bytes->size()) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes->data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// PNG stores integers with the highest byte first: 00 00 01 00 gives 256. The casts precede the
// shifts because a byte of 0x80 or more, shifted by 24 as an int, would not fit.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

cairo_surface_t* DecodePng(const platform::net::Bytes& bytes) {
    using platform::render::JpegDecoder;
    // IHDR sits right after the signature: a small file must not make Cairo allocate gigabytes.
    if (bytes.size() < 24) {
        throw TextureDecodeError("truncated PNG");
    }
    // The signature takes 8 bytes, the chunk length 4 and the chunk type 4, so the width is at 16
    // and the height at 20. Both end at byte 24, the minimum size tested above.
    uint32_t width = BigEndian32(bytes.data() + 16);
    uint32_t height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0 || width > JpegDecoder::MAX_SIDE || height > JpegDecoder::MAX_SIDE ||
        static_cast<long>(width) * static_cast<long>(height) > JpegDecoder::MAX_PIXELS) {
        throw TextureDecodeError("PNG too large or empty: " + std::to_string(width) + " x " + std::to_string(height));
    }
    PngReader reader{&bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&ReadPng, &reader);
    // Cairo reports failure through the status of a surface that is not null, and that surface
    // still has to be destroyed.
    cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw TextureDecodeError(std::string("PNG: ") + cairo_status_to_string(status));
    }
    return surface;
}

// Cairo tells user data apart by the address of the key, so the content of this object does not
// matter.
const cairo_user_data_key_t DECODED_PIXELS_KEY{};

// Every picture is drawn and read as ARGB32. The decoded pixels are kept where they can be: a
// large picture must not briefly exist two or three times over.
cairo_surface_t* AsArgb32(cairo_surface_t* decoded) {
    // Takes over decoded and returns a surface the caller owns: the same one, a view that keeps it
    // alive, or a copy made after which it is destroyed.
    const cairo_format_t format = cairo_image_surface_get_format(decoded);
    if (format == CAIRO_FORMAT_ARGB32) return decoded;
    const int width = cairo_image_surface_get_width(decoded);
    const int height = cairo_image_surface_get_height(decoded);
    if (format == CAIRO_FORMAT_RGB24) {
        // Opaque pixels read the same premultiplied: an ARGB32 view of the same buffer once
        // every unused alpha byte says opaque.
        cairo_surface_flush(decoded);
        unsigned char* data = cairo_image_surface_get_data(decoded);
        const int stride = cairo_image_surface_get_stride(decoded);
        for (int y = 0; y < height; ++y) {
            // Rows are found through the stride, which is in bytes and may be more than width * 4.
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
            // The top byte of an RGB24 pixel is undefined: 0x00336699 becomes 0xFF336699.
            for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
        }
        // Cairo has to be told that the pixels were changed directly before it uses the surface
        // again.
        cairo_surface_mark_dirty(decoded);
        // The view does not own data, so decoded is attached to it as user data and destroyed
        // together with it.
        cairo_surface_t* view = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
        if (cairo_surface_status(view) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_set_user_data(view, &DECODED_PIXELS_KEY, decoded,
                                        [](void* owner) { cairo_surface_destroy(static_cast<cairo_surface_t*>(owner)); }) ==
                CAIRO_STATUS_SUCCESS) {
            return view;
        }
        // Here decoded is not attached to the view, so it survives this call and serves as the
        // source of the copy below.
        cairo_surface_destroy(view);
    }
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(copy);
    // SOURCE writes the pixels with their alpha as they are instead of blending them over the new
    // surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(decoded);
    return copy;
}

} // namespace

std::shared_ptr<const platform::render::Image> Texture::DecodeImage(const platform::net::Bytes& bytes) {
    using platform::render::JpegDecoder;
    cairo_surface_t* decoded = nullptr;
    if (JpegDecoder::LooksLikeJpeg(bytes.data(), bytes.size())) {
        std::string reason;
        decoded = JpegDecoder::Decode(bytes.data(), bytes.size(), &reason);
        if (!decoded) {
            throw TextureDecodeError("JPEG: " + reason);
        }
    } else if (bytes.size() >= sizeof PNG_SIGNATURE && std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0) {
        decoded = DecodePng(bytes);
    } else {
        // The size in the message tells empty input, 0 bytes, from data in another format.
        throw TextureDecodeError("not a PNG or JPEG picture (" + std::to_string(bytes.size()) + " bytes)");
    }
    return std::shared_ptr<const platform::render::Image>(platform::render::Image::Adopt(AsArgb32(decoded)));
}

std::shared_ptr<const Texture> Texture::Create(std::shared_ptr<const platform::render::Image> image, std::string name) {
    return std::shared_ptr<const Texture>(new Texture(std::move(image), std::move(name)));
}

Texture::Texture(std::shared_ptr<const platform::render::Image> image, std::string name)
    : image(std::move(image)), name(std::move(name)) {
    // this->image is needed: the parameter of the same name hides the member and has already been
    // moved from.
    spriteId = platform::render::SpriteStore::Add(this->image);
}

Texture::~Texture() { platform::render::SpriteStore::Remove(spriteId); }

// A texture can hold a null image and then measures 0 by 0.
int Texture::Width() const { return image ? image->Width() : 0; }

int Texture::Height() const { return image ? image->Height() : 0; }

} // namespace foundation
