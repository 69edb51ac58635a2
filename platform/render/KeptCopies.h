#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Pictures once drawn into device pixels, each under a key of everything that decided its pixels:
// what only moves by whole pixels is copied, not drawn again. Bounded by count and by pixels, the
// most recently used first.
class KeptCopies {
public:
    using Key = std::array<double, 20>;

    explicit KeptCopies(size_t maxCopies, double maxPixels = 2048.0 * 1024.0);
    ~KeptCopies();
    KeptCopies(const KeptCopies&) = delete;
    KeptCopies& operator=(const KeptCopies&) = delete;

    // nullptr when none is kept under the key.
    cairo_surface_t* Find(const Key& key);
    // Takes over the copy's one reference.
    void Keep(const Key& key, cairo_surface_t* copy);

private:
    size_t maxCopies;
    double maxPixels;
    std::vector<std::pair<Key, cairo_surface_t*>> copies;
};

} // namespace platform::render
