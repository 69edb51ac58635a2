#include "platform/ui/UIVersion.h"

#include <atomic>

namespace platform::ui {

namespace {
// Atomic so a render thread may read it; written on the main thread only.
std::atomic<uint64_t> version{1};
} // namespace

uint64_t UIVersion::Current() { return version.load(std::memory_order_relaxed); }
void UIVersion::Bump() { version.fetch_add(1, std::memory_order_relaxed); }

} // namespace platform::ui
