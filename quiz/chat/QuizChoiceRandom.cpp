#include "quiz/chat/QuizChoiceRandom.h"

namespace quiz {

std::mt19937& QuizChoiceRandom::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void QuizChoiceRandom::Seed(uint32_t seed) { Generator().seed(seed); }

size_t QuizChoiceRandom::Pick(size_t count) {
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    return pick(Generator());
}

} // namespace quiz
