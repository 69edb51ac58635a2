#pragma once

#include <string>

namespace foundation {

class UriHelper {
public:
    // The text after the last '/' of the URL's path (percent escapes kept, no query or
    // fragment); "" when the path ends with '/'. Throws UriFormatException for a URL that is not
    // absolute.
    static std::string GetFileName(const std::string& url);
};

} // namespace foundation
