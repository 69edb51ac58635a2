/*
 * Holds the process-wide text measurer and a counter that tells cached measurements when it was
 * replaced.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/FallbackTextMeasurer.h"
#include "platform/ui/UIVersion.h"

namespace platform::ui {

namespace {
std::shared_ptr<const ITextMeasurer> installed;
// Starts at 1 while a Text starts at 0, so a fresh Text never matches it.
uint64_t generation = 1;
} // namespace

void TextMeasurer::Install(std::shared_ptr<const ITextMeasurer> measurer) {
    installed = std::move(measurer);
    ++generation;
    UIVersion::Bump();
}

const ITextMeasurer& TextMeasurer::Get() {
    static const FallbackTextMeasurer fallback;
    // The reference may dangle after the next Install, so fetch it anew for each use.
    return installed ? *installed : fallback;
}

uint64_t TextMeasurer::Generation() { return generation; }

} // namespace platform::ui
