#include "quiz/chat/QuizChoiceRandom.h"

#include "platform/runtime/Runtime.h"

namespace quiz {

namespace {

uint32_t FirstSeed() {
    // On the virtual clock (headless runs and tests) every run plays the same order.
    const auto* runtime = platform::runtime::Runtime::Current();
    if (runtime && runtime->GetClockMode() == platform::runtime::ClockMode::Virtual) return QuizChoiceRandom::HEADLESS_SEED;
    return std::random_device{}();
}

} // namespace

std::mt19937& QuizChoiceRandom::Generator() {
    static std::mt19937 generator{FirstSeed()};
    return generator;
}

void QuizChoiceRandom::Seed(uint32_t seed) { Generator().seed(seed); }

size_t QuizChoiceRandom::Pick(size_t count) {
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    return pick(Generator());
}

} // namespace quiz
