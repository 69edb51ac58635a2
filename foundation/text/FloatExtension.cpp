/*
 * Maps a value linearly without clamping: in the range 10 to 20, 15 gives 0.5 and 25 gives 1.5.
 */
#include "foundation/text/FloatExtension.h"

#include <cmath>

namespace foundation {

float FloatExtension::Normalize(float val, float min, float max) {
    float range = max - min;
    if (range == 0) {
        return 0;
    }
    float result = (val - min) / range;
    return std::isfinite(result) ? result : 0;
}

} // namespace foundation
