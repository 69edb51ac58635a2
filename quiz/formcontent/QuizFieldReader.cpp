/*
 * Checks and converts document fields for the beans' constructors. Each typed read gets its value
 * from Require, tests the kind and reports a mismatch through Fail. The Optional reads test only
 * for presence and then apply the same checks. MapList gives child readers with a longer place, so
 * an error inside an array still names its path.
 */
#include "quiz/formcontent/QuizFieldReader.h"

#include "points/award/DocumentFieldExtension.h"

#include <stdexcept>

namespace quiz {

using platform::backend::Value;
using points::DocumentFieldExtension;

// Keeps a pointer to the map, not a copy, so fields must outlive the reader.
QuizFieldReader::QuizFieldReader(const platform::backend::ValueMap& fields, std::string where)
    : fields(&fields), where(std::move(where)) {}

// Does not return, which lets callers use the value right after their check.
void QuizFieldReader::Fail(const char* field, const char* why) const {
    throw std::invalid_argument(where + " has a \"" + field + "\" that " + why);
}

bool QuizFieldReader::Has(const char* field) const { return fields->count(field) != 0; }


// Null counts as present here, so refusing it is left to the typed reads. The reference points
// into the document's map.
const Value& QuizFieldReader::Require(const char* field) const {
    auto found = fields->find(field);
    if (found == fields->end()) {
        throw std::invalid_argument(where + " has no \"" + field + "\"");
    }
    return found->second;
}

std::string QuizFieldReader::Text(const char* field) const {
    auto text = DocumentFieldExtension::TextOf(Require(field));
    if (!text) Fail(field, "is not text");
    return *text;
}

int32_t QuizFieldReader::Int32(const char* field) const {
    const Value& value = Require(field);
    // A null is no number here: only a value that is there counts.
    auto number = value.IsNull() ? std::nullopt : DocumentFieldExtension::Int32Of(value);
    if (!number) Fail(field, "is not a 32-bit number");
    return *number;
}

// Nothing is converted: a stored 1 or the text "true" fails.
bool QuizFieldReader::Bool(const char* field) const {
    const Value& value = Require(field);
    if (!value.IsBool()) Fail(field, "is not a boolean");
    return value.AsBool();
}

std::vector<int32_t> QuizFieldReader::Int32List(const char* field) const {
    const Value& value = Require(field);
    if (!value.IsArray()) Fail(field, "is not an array");
    std::vector<int32_t> list;
    for (const Value& element : value.AsArray()) {
        auto number = element.IsNull() ? std::nullopt : DocumentFieldExtension::Int32Of(element);
        // One bad entry fails the whole list instead of being skipped, so positions keep matching
        // the stored array.
        if (!number) Fail(field, "holds an entry that is not a 32-bit number");
        list.push_back(*number);
    }
    return list;
}

std::vector<QuizFieldReader> QuizFieldReader::MapList(const char* field) const {
    const Value& value = Require(field);
    if (!value.IsArray()) Fail(field, "is not an array");
    std::vector<QuizFieldReader> list;
    const auto& elements = value.AsArray();
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].IsMap()) Fail(field, "holds an entry that is not a map");
        // Entry 2 of "choices" in a document at a/b gets the place a/b/choices[2].
        list.emplace_back(elements[i].AsMap(), where + "/" + field + "[" + std::to_string(i) + "]");
    }
    return list;
}

std::optional<std::string> QuizFieldReader::OptionalText(const char* field) const {
    if (!Has(field)) return std::nullopt;
    return Text(field);
}

std::optional<int32_t> QuizFieldReader::OptionalInt32(const char* field) const {
    if (!Has(field)) return std::nullopt;
    return Int32(field);
}

std::optional<bool> QuizFieldReader::OptionalBool(const char* field) const {
    if (!Has(field)) return std::nullopt;
    return Bool(field);
}

// A plain text that holds a path is refused; only the reference kind passes.
std::optional<std::string> QuizFieldReader::OptionalReference(const char* field) const {
    if (!Has(field)) return std::nullopt;
    const Value& value = Require(field);
    if (!value.IsReference()) Fail(field, "is not a document reference");
    return value.AsReferencePath();
}

} // namespace quiz
