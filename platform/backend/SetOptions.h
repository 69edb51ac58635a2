#pragma once

namespace platform::backend {

// Overwrite replaces the whole document; MergeAll writes the given fields over it, merging a map
// into a map field by field, and keeps the others. Both create the document when it does not exist.
enum class SetOptions { Overwrite, MergeAll };

} // namespace platform::backend
