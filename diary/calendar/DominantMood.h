#pragma once

#include "diary/entries/Diary.h"

#include <optional>
#include <string>
#include <vector>

namespace diary {

// The mood of a day: the one entered most often; among equally frequent moods, the one whose
// newest entry is the latest (and, at the very same moment, the one met first). None for no
// entries.
std::optional<std::string> DominantMood(const std::vector<Diary>& dayEntries);

} // namespace diary
