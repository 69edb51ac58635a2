// The form checks on typical input, the name pattern against a raw ICU match without a time
// limit, and the cost of a long hostile address.
#include "foundation/text/TextValidate.h"

#include <benchmark/benchmark.h>
#include <unicode/regex.h>

#include <memory>
#include <string>

using foundation::TextValidate;

static void BM_IsEmail(benchmark::State& state) {
    const std::string email = "somchai.jaidee@mail.school.ac.th";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextValidate::IsEmail(email));
    }
}
BENCHMARK(BM_IsEmail);

static void BM_IsThaiAndEng(benchmark::State& state) {
    const std::string name = "น้ำใส ใจจริง";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextValidate::IsThaiAndEng(name));
    }
}
BENCHMARK(BM_IsThaiAndEng);

// Baseline: one compiled ICU pattern, a new matcher per call, no limit.
static void BM_RawIcuName(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(TextValidate::MatchNamePattern), UREGEX_UNIX_LINES, parseError, status));
    const std::string name = "น้ำใส ใจจริง";
    for (auto _ : state) {
        icu::UnicodeString input = icu::UnicodeString::fromUTF8(name);
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
        benchmark::DoNotOptimize(matcher->lookingAt(status));
    }
}
BENCHMARK(BM_RawIcuName);

static void BM_HostileEmail(benchmark::State& state) {
    const std::string evil = "ab@" + std::string(static_cast<size_t>(state.range(0)), 'a') + "!";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextValidate::IsEmail(evil));
    }
}
BENCHMARK(BM_HostileEmail)->Arg(1000)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
