#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace help {

// The SOS screens' texts that carry a value, such as a hotline number.
class SOSText {
public:
    // The localised text of key with every mark in it replaced by value.
    static std::string With(const std::string& key, std::string_view mark, const std::string& value);
    // The text of key with "{code}" replaced by the code the error sink would show for error
    // (an ErrorObject's own, 9999 for any other error).
    static std::string Failure(const std::string& key, std::exception_ptr error);
    static int CodeOf(std::exception_ptr error);
    // "" for an empty text or "-" (a record's mark of a value not given), else text.
    static std::string OrEmpty(const std::string& text);
};

} // namespace help
