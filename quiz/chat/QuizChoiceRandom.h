#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace quiz {

// The one generator behind the order in which answer choices appear. Seeded from the device at
// first use; tests and headless runs seed it so every run plays alike. Main thread only.
class QuizChoiceRandom {
public:
    static void Seed(uint32_t seed);
    // Uniform in 0 .. count - 1; count must be above 0.
    static size_t Pick(size_t count);

private:
    static std::mt19937& Generator();
};

} // namespace quiz
