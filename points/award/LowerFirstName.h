#pragma once

#include "foundation/text/EnumName.h"
#include "foundation/text/StringExtensions.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace points {

// An enumeration's member names in the backend's lower-first form (DiaryMood <-> diaryMood).
class LowerFirstName {
public:
    template <class E, std::size_t N>
    static std::string Of(const foundation::EnumName<E, N>& names, E value, const char* typeName) {
        std::string_view name = names.Of(value);
        if (name.empty()) {
            throw std::invalid_argument(std::string(typeName) + " " + std::to_string(static_cast<int>(value)) + " has no name");
        }
        return foundation::StringExtensions::FirstCharToLower(std::string(name));
    }

    // The first letter raised, then an exact member name; anything else (empty or missing too)
    // fails the read that holds it.
    template <class E, std::size_t N>
    static E Parse(const foundation::EnumName<E, N>& names, const std::optional<std::string>& name, const char* typeName) {
        if (auto value = names.Parse(foundation::StringExtensions::FirstCharToUpper(name))) {
            return *value;
        }
        throw std::invalid_argument("\"" + *name + "\" names no " + typeName);
    }
};

} // namespace points
