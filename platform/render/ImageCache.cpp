/*
 * Serves pictures from a map keyed by the exact path string; the map shares ownership, so dropping
 * an entry leaves a picture alive for callers that still hold it.
 */
#include "platform/render/ImageCache.h"

#include <iostream>

namespace platform::render {

ImageCache::ImageCache() {
    onError = [](const std::string& message) { std::cerr << "render: " << message << '\n'; };
}

std::shared_ptr<const Image> ImageCache::Get(const std::string& path) {
    auto found = images.find(path);
    if (found != images.end()) return found->second;
    std::string error;
    std::shared_ptr<const Image> image = Image::LoadFile(path, &error);
    if (!image && onError) onError(error);
    // A null result is stored as well, and found above next time.
    images.emplace(path, image);
    return image;
}

void ImageCache::Forget(const std::string& path) { images.erase(path); }

void ImageCache::Clear() { images.clear(); }

} // namespace platform::render
