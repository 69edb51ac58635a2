/*
 * Owns one reference to each surface and keeps them in a vector ordered by last use: Find moves a
 * hit to the front, Keep adds there and destroys everything from the first entry past a limit.
 */
#include "platform/render/KeptCopies.h"

#include <cairo.h>

#include <algorithm>

namespace platform::render {

namespace {
double Pixels(cairo_surface_t* s) {
    return static_cast<double>(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
}
} // namespace

KeptCopies::KeptCopies(size_t maxCopies, double maxPixels) : maxCopies(maxCopies), maxPixels(maxPixels) {}

KeptCopies::~KeptCopies() {
    for (auto& [key, copy] : copies) cairo_surface_destroy(copy);
}

cairo_surface_t* KeptCopies::Find(const Key& key) {
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].first != key) continue;
        // Only the entries up to the hit shift: with A B C D, finding C gives C A B D.
        std::rotate(copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>(i),
                    copies.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return copies.front().second;
    }
    return nullptr;
}

void KeptCopies::Keep(const Key& key, cairo_surface_t* copy) {
    // An equal key is not looked for, so Find comes first.
    copies.insert(copies.begin(), {key, copy});
    double total = 0;
    for (size_t i = 0; i < copies.size(); ++i) {
        total += Pixels(copies[i].second);
        // The newest copy stays even when it alone exceeds maxPixels.
        if (i > 0 && (i >= maxCopies || total > maxPixels)) {
            for (size_t j = i; j < copies.size(); ++j) cairo_surface_destroy(copies[j].second);
            copies.resize(i);
            break;
        }
    }
}

} // namespace platform::render
