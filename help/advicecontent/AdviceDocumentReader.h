#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "points/rewards/DataStatus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace help {

// Field reads of the advice documents. A missing key, a null value or a value that does not
// parse throws std::invalid_argument naming the document and the key, which fails the whole list
// that holds the document.
class AdviceDocumentReader {
public:
    // The value turned into text.
    static std::string Text(const platform::backend::DocumentSnapshot& document, const char* key);
    // The value's text parsed as a decimal 32-bit integer, so a number and a numeric text read alike.
    static int32_t Int32(const platform::backend::DocumentSnapshot& document, const char* key);
    // A DataStatus member name, case-sensitive.
    static points::DataStatus Status(const platform::backend::DocumentSnapshot& document, const char* key);
    // An array whose every entry is a text.
    static std::vector<std::string> TextList(const platform::backend::DocumentSnapshot& document, const char* key);
};

} // namespace help
