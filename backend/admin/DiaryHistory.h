#pragma once

#include "platform/backend/Value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace backend::store {
class DocumentStore;
}

namespace backend::admin {

// A made-up but believable mood diary for trying the app: over a span of days, most days get one
// to four entries (moods that lean towards calm and happy, with harder spells; a reason and a
// short Thai note each), some days none. The same seed gives the same history.
class DiaryHistory {
public:
    struct Entry {
        std::int64_t localDay = 0;  // days since 1970-01-01 in local time
        int minuteOfDay = 0;        // local
        std::string emote;
        std::string reason;
        std::string note;
    };

    // The entries of the days [lastDay - days + 1, lastDay], oldest first.
    static std::vector<Entry> Make(std::int64_t lastDay, int days, std::uint32_t seed);

    // Universal time of a local day and minute; the tool uses the machine's zone.
    using ToUniversal = std::function<std::chrono::system_clock::time_point(std::int64_t localDay, int minuteOfDay)>;

    // The machine's local calendar: today's day number, and the moment a local day and minute is.
    static std::int64_t LocalToday();
    static std::chrono::system_clock::time_point LocalToUniversal(std::int64_t localDay, int minuteOfDay);

    // Adds the entries as documents of "users/{uid}/diaryList"; returns how many.
    static int Write(store::DocumentStore& store, const std::string& uid, const std::vector<Entry>& entries,
                     const ToUniversal& toUniversal);
};

} // namespace backend::admin
