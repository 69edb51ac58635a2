#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Image.h"

namespace platform::render {

// Decoded images by file path. A file that fails to load is reported once through onError and
// remembered as missing until Clear() or Forget(path).
class ImageCache {
public:
    ImageCache();

    // nullptr when the file cannot be loaded.
    std::shared_ptr<const Image> Get(const std::string& path);
    void Forget(const std::string& path);
    void Clear();
    size_t Size() const { return images.size(); }

    std::function<void(const std::string& message)> onError;

private:
    std::unordered_map<std::string, std::shared_ptr<const Image>> images;
};

} // namespace platform::render
