#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace quiz {

// The one generator behind the order in which answer choices appear. Seeded at first use from the
// device, or from HEADLESS_SEED on the virtual clock so headless runs play alike; tests seed it
// themselves. Main thread only.
class QuizChoiceRandom {
public:
    static constexpr uint32_t HEADLESS_SEED = 20240522;

    static void Seed(uint32_t seed);
    // Uniform in 0 .. count - 1; count must be above 0.
    static size_t Pick(size_t count);

private:
    static std::mt19937& Generator();
};

} // namespace quiz
