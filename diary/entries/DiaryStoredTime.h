#pragma once

#include "foundation/database/DbValue.h"

#include <string_view>

namespace diary {

// The table's time text ("YYYY-MM-DD HH:MM:SS.ffffff", local wall time) read without sscanf and
// mktime, which take the C library's locale and zone locks on every row. Texts it cannot read
// alone (another form, a day with a zone change near it) go to foundation::LocalDatabase's
// parser, so every text reads to the same moment, or fails the same way, as there.
foundation::DbDateTime ReadStoredTime(std::string_view text);

} // namespace diary
