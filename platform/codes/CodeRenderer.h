#pragma once

#include "platform/codes/CodeKind.h"
#include "platform/rx/Observable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::render {
class Image;
}

namespace platform::codes {

// QR codes and Code 39 barcodes, encoded with libzint and drawn crisp: black modules on white,
// each module a whole number of pixels (the largest that fits), the symbol centred with its
// quiet zone inside the box, no smoothing. Show the image at its own pixel size (1:1) so a
// scanner reads it. Code 39 takes digits, upper-case letters, space and - . $ / + %; lower-case
// letters are encoded as upper case. A box too small for one pixel per module gives an image of
// the smallest size that still scans (larger than asked), with a warning in the log.
class CodeRenderer {
public:
    // Throws std::invalid_argument for empty text, text the kind cannot encode, or a size <= 0.
    static std::shared_ptr<const render::Image> Render(const std::string& text, CodeKind kind, int width, int height);
    // Render, registered in render::SpriteStore: one sprite id for a ui::Image, then completion;
    // the error above ends the stream. Main thread (the store is main-thread only).
    static rx::Observable<uint64_t> RenderSprite(const std::string& text, CodeKind kind, int width, int height);
};

} // namespace platform::codes
