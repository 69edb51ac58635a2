#pragma once

namespace platform::backend {

// Overwrite replaces the whole document; MergeAll replaces the written top-level fields and
// keeps the others. Both create the document when it does not exist.
enum class SetOptions { Overwrite, MergeAll };

} // namespace platform::backend
