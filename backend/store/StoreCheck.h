#pragma once

#include <filesystem>
#include <string>

namespace backend::store {

// What the backend looks at before it writes to its store. A marker beside the file
// (<file>.holds-data) remembers that the store once held data, so a store that turns up empty or
// gone later is told apart from a first start.
class StoreCheck {
public:
    static constexpr const char* MARKER_SUFFIX = ".holds-data";

    static std::filesystem::path MarkerOf(const std::filesystem::path& file);
    // SQLite's quick check of an existing file, read-only: "ok", or what it found (its error for a
    // file that is no database at all).
    static std::string QuickCheck(const std::filesystem::path& file);
    // Throws DamagedStoreError for a store that fails the quick check, or that is empty or gone
    // while its marker exists. A file that is empty or gone without a marker is a new store.
    static void BeforeOpen(const std::filesystem::path& file);
    // Leaves the marker once the file holds data; nothing to do when it is there. A marker that
    // cannot be written is logged.
    static void MarkHoldsData(const std::filesystem::path& file);
};

} // namespace backend::store
