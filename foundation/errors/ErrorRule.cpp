/*
 * Decides whether a rule takes an error, first by its list of texts and then by its optional band.
 */
#include "foundation/errors/ErrorRule.h"

#include <algorithm>
#include <cstdint>

namespace foundation {

// With a band low of 2000, code 2999 gives 999 and matches, while 1999 wraps to 4294967295 and
// does not.
bool ErrorRule::IsMatchErrorCode(int errorCode, const std::string& message) const {
    const std::string code = std::to_string(errorCode);
    bool listed = std::any_of(errorCodeList.begin(), errorCodeList.end(),
                              [&](const std::string& entry) { return entry == message || entry == code; });
    if (listed) {
        return true;
    }
    // One unsigned comparison: low <= code <= low + 999 for every code, with no overflow.
    return bandLow && static_cast<uint32_t>(errorCode) - static_cast<uint32_t>(*bandLow) < static_cast<uint32_t>(BAND_SIZE);
}

std::string ErrorRule::CodeLine(const std::string& errorCode) {
    return std::string(ERROR_CODE_PREFIX) + errorCode;
}

} // namespace foundation
