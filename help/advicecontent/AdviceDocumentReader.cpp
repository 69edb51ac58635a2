/*
 * Turns raw document fields into typed values and throws on the first one that does not fit. Int32
 * and Status both go through Text, so a missing or null field fails there, before any parsing.
 * TextList checks the array and its entries itself.
 */
#include "help/advicecontent/AdviceDocumentReader.h"

#include "points/award/DocumentFieldExtension.h"

#include <stdexcept>

namespace help {

using platform::backend::DocumentSnapshot;
using platform::backend::Value;
using points::DocumentFieldExtension;

namespace {
// Being noreturn, it lets callers dereference their optional right after the check. The message
// reads, for example: <path> has a "order" that is not a decimal 32-bit integer.
[[noreturn]] void Fail(const DocumentSnapshot& document, const char* key, const std::string& why) {
    throw std::invalid_argument(document.Path() + " has a \"" + key + "\" that " + why);
}
} // namespace

std::string AdviceDocumentReader::Text(const DocumentSnapshot& document, const char* key) {
    // Require names a missing key; a null (or a map, an array) has no text.
    auto text = DocumentFieldExtension::TextOf(DocumentFieldExtension::Require(document, key));
    if (!text) Fail(document, key, "is not text");
    return *text;
}

int32_t AdviceDocumentReader::Int32(const DocumentSnapshot& document, const char* key) {
    auto number = DocumentFieldExtension::Int32Of(Value(Text(document, key)));
    if (!number) Fail(document, key, "is not a decimal 32-bit integer");
    return *number;
}

points::DataStatus AdviceDocumentReader::Status(const DocumentSnapshot& document, const char* key) {
    const std::string name = Text(document, key);
    auto status = points::DATA_STATUS_NAMES.Parse(name);
    if (!status) Fail(document, key, "\"" + name + "\" names no DataStatus");
    return *status;
}

std::vector<std::string> AdviceDocumentReader::TextList(const DocumentSnapshot& document, const char* key) {
    const Value& value = DocumentFieldExtension::Require(document, key);
    if (!value.IsArray()) Fail(document, key, "is not an array of texts");
    std::vector<std::string> list;
    for (const Value& entry : value.AsArray()) {
        // Entries are not converted: a number inside the array fails here, though Text would
        // accept the same number as a single field. An empty array gives an empty list.
        if (!entry.IsString()) Fail(document, key, "holds an entry that is not a text");
        list.push_back(entry.AsString());
    }
    return list;
}

} // namespace help
