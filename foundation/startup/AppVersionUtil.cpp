/*
 * Turns a dotted version into one string of digits and compares such strings by value without
 * converting them to integers.
 */
#include "foundation/startup/AppVersionUtil.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace foundation {

namespace {
std::string WithoutLeadingZeros(const std::string& digits) {
    // "007" gives "7"; a text of zeros has no other digit to start from and gives "0".
    size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}
} // namespace

std::string AppVersionUtil::getVersionString() {
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::Current();
    if (!runtime) {
        throw std::logic_error("AppVersionUtil: no runtime, so no application version");
    }
    return VersionNumber(runtime->App().Version());
}

std::string AppVersionUtil::VersionNumber(const std::string& version) {
    std::string number;
    size_t start = 0;
    bool first = true;
    while (true) {
        size_t dot = version.find('.', start);
        // An empty part fails the check below, so "1..2", "1." and "" all throw.
        std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!IsDecimalNumber(part)) {
            throw std::invalid_argument("AppVersionUtil: the version \"" + version + "\" has a part that is not a number");
        }
        // Digits, not an integer type: a part of any length keeps all its digits.
        std::string value = WithoutLeadingZeros(part);
        // Padding follows the stripping of zeros, so 1.2.3 and 1.02.3 both give 10203. A longer
        // part is kept whole: 1.123.4 gives 112304.
        if (!first && value.size() < 2) {
            value.insert(0, 2 - value.size(), '0');
        }
        number += value;
        first = false;
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return number;
}

bool AppVersionUtil::IsDecimalNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int AppVersionUtil::CompareDecimal(const std::string& a, const std::string& b) {
    std::string left = WithoutLeadingZeros(a);
    std::string right = WithoutLeadingZeros(b);
    // Without leading zeros the longer number is the larger, as 10203 is against 9999. At equal
    // length, text order is also numeric order.
    if (left.size() != right.size()) {
        return left.size() < right.size() ? -1 : 1;
    }
    int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace foundation
