#pragma once

#include "platform/backend/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

// Reads the fields of a quiz document, or of a map inside one, by the content's rules: a required
// field must be there, integers are 32-bit, booleans must be booleans, texts take the text form
// of the value and null is no text. Each read throws std::invalid_argument naming where and what,
// which fails the whole read that holds the document.
class QuizFieldReader {
public:
    // where names the document or the entry in messages ("quizFormCategory/c1", ".../results[0]").
    QuizFieldReader(const platform::backend::ValueMap& fields, std::string where);

    const platform::backend::Value& Require(const char* field) const;
    bool Has(const char* field) const;

    std::string Text(const char* field) const;
    int32_t Int32(const char* field) const;
    bool Bool(const char* field) const;
    std::vector<int32_t> Int32List(const char* field) const;
    // The maps of an array field, each with its place for messages.
    std::vector<QuizFieldReader> MapList(const char* field) const;

    // Absent gives nullopt; present (null included), the same rules as above.
    std::optional<std::string> OptionalText(const char* field) const;
    std::optional<int32_t> OptionalInt32(const char* field) const;
    std::optional<bool> OptionalBool(const char* field) const;
    // A document reference's full path.
    std::optional<std::string> OptionalReference(const char* field) const;

    const std::string& Where() const { return where; }

private:
    [[noreturn]] void Fail(const char* field, const char* why) const;

    const platform::backend::ValueMap* fields;
    std::string where;
};

} // namespace quiz
