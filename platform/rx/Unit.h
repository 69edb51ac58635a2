#pragma once

namespace platform::rx {

// The value of a stream whose values carry no data ("something happened").
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace platform::rx
