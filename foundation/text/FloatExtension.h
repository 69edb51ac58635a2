#pragma once

namespace foundation {

class FloatExtension {
public:
    // (val - min) / (max - min). An empty range (max == min) gives 0 rather than NaN or infinity,
    // and so does any non-finite result.
    static float Normalize(float val, float min, float max);
};

} // namespace foundation
