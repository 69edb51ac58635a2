#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::backend {

// A slash-separated path of a collection (odd number of segments: "users/u1/diaryList") or a
// document (even: "users/u1"). A segment is non-empty, at most 1500 bytes, holds no '/' or NUL
// and is neither "." nor "..", so a path can never reach outside its tree.
class ResourcePath {
public:
    static std::optional<ResourcePath> Parse(std::string_view text);
    // Parse, or throw std::invalid_argument naming the path.
    static ResourcePath ParseOrThrow(std::string_view text);
    static bool IsValidSegment(std::string_view segment);
    // The number of segments Parse would give, without building them; nullopt where Parse fails.
    static std::optional<std::size_t> SegmentCount(std::string_view text);

    bool IsDocument() const { return !segments.empty() && segments.size() % 2 == 0; }
    bool IsCollection() const { return segments.size() % 2 == 1; }
    const std::vector<std::string>& Segments() const { return segments; }
    const std::string& LastSegment() const { return segments.back(); }   // a document's id
    ResourcePath Parent() const;                                        // "" for a root collection
    ResourcePath Child(std::string_view segment) const;                 // throws on a bad segment
    std::string ToString() const;
    bool operator==(const ResourcePath&) const = default;

private:
    std::vector<std::string> segments;
};

} // namespace platform::backend
