/*
 * Turns slash-separated text into checked segments and back. Parse and Child both pass each
 * segment through IsValidSegment before storing it, so the segments of a path are valid however it
 * was built. Paths are changed by copying: Parent and Child leave the original as it was.
 */
#include "platform/backend/ResourcePath.h"

#include <stdexcept>

namespace platform::backend {

namespace {
constexpr std::size_t MAX_PATH_BYTES = 6 * 1024;
constexpr std::size_t MAX_SEGMENT_BYTES = 1500;
} // namespace

bool ResourcePath::IsValidSegment(std::string_view segment) {
    if (segment.empty() || segment.size() > MAX_SEGMENT_BYTES) return false;
    // Only the exact names are refused; "..." and ".a" are valid segments.
    if (segment == "." || segment == "..") return false;
    return segment.find('/') == std::string_view::npos && segment.find('\0') == std::string_view::npos;
}

std::optional<ResourcePath> ResourcePath::Parse(std::string_view text) {
    if (text.size() > MAX_PATH_BYTES) return std::nullopt;
    ResourcePath path;
    // Empty text is a valid path with no segments, neither a document nor a collection.
    if (text.empty()) return path;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = text.find('/', start);
        std::string_view segment = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // "users/u1" gives "users" (start 0, slash 5), then "u1" (start 6, no further slash). A
        // leading, trailing or doubled slash yields an empty segment, so "users/" fails here.
        if (!IsValidSegment(segment)) return std::nullopt;
        path.segments.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path;
}

// Walks the text just as Parse does; a change to the limits or the splitting in one must be made
// in the other, or the count and the parsed path disagree.
std::optional<std::size_t> ResourcePath::SegmentCount(std::string_view text) {
    if (text.size() > MAX_PATH_BYTES) return std::nullopt;
    if (text.empty()) return 0;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = text.find('/', start);
        std::string_view segment = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!IsValidSegment(segment)) return std::nullopt;
        ++count;
        if (slash == std::string_view::npos) return count;
        start = slash + 1;
    }
}

ResourcePath ResourcePath::ParseOrThrow(std::string_view text) {
    auto path = Parse(text);
    if (!path) throw std::invalid_argument("Invalid document path \"" + std::string(text) + "\"");
    return *path;
}

ResourcePath ResourcePath::Parent() const {
    ResourcePath parent = *this;
    // The parent of an empty path is again empty, as pop_back on an empty vector is undefined.
    if (!parent.segments.empty()) parent.segments.pop_back();
    return parent;
}

ResourcePath ResourcePath::Child(std::string_view segment) const {
    if (!IsValidSegment(segment)) throw std::invalid_argument("Invalid path segment \"" + std::string(segment) + "\"");
    ResourcePath child = *this;
    child.segments.emplace_back(segment);
    return child;
}

std::string ResourcePath::ToString() const {
    std::string text;
    for (const std::string& segment : segments) {
        // No segment is empty, so text is empty only before the first one and no slash is left
        // out.
        if (!text.empty()) text += '/';
        text += segment;
    }
    return text;
}

} // namespace platform::backend
