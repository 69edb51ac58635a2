#pragma once

#include <string>

namespace foundation {

// The app's version as one decimal number: the parts of the version string joined, the first as
// it is and each later one written with at least two digits (1.2.3 gives 10203). The number is
// kept as digits and compared as digits, so a version with many parts never overflows.
class AppVersionUtil {
public:
    // From the platform's application version. std::invalid_argument when a part is not a
    // decimal integer (empty, signed, or with other characters).
    static std::string getVersionString();
    // The same for any version string.
    static std::string VersionNumber(const std::string& version);

    // True for text made of decimal digits only (at least one).
    static bool IsDecimalNumber(const std::string& text);
    // Compares two decimal numbers of any length: negative, 0 or positive as a < b, a == b, a > b.
    // Both must pass IsDecimalNumber.
    static int CompareDecimal(const std::string& a, const std::string& b);
};

} // namespace foundation
