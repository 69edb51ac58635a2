#pragma once

#include <string>

namespace diary {

// One reason category of the note step: its text (stored as an entry's reason) and icon key.
struct DiaryNoteCellData {
    std::string name;
    std::string spritePath;

    bool operator==(const DiaryNoteCellData&) const = default;
};

} // namespace diary
