/*
 * Turns seed files into document maps, checking paths and values on the way. ReadDocuments parses
 * a file and hands each document's fields to ToValue, which walks the JSON recursively and calls
 * ParseTimestamp for the time tag. Errors from the walk name the field; ReadDocuments adds the
 * document and file before passing them on.
 */
#include "backend/config/SeedJson.h"

#include "platform/backend/ResourcePath.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace backend::config {

using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;

namespace {

[[noreturn]] void TooDeep(const std::string& field) {
    throw std::invalid_argument("field " + field + " nests deeper than " + std::to_string(Value::MAX_DEPTH) + " levels");
}

// field names json for errors ("stock", "limits.daily", "codes[2]"); room: how many more levels
// of arrays and maps it may open (the parser itself does not recurse).
Value ToValue(const nlohmann::json& json, const std::string& field, int room) {
    switch (json.type()) {
    case nlohmann::json::value_t::null: return Value();
    case nlohmann::json::value_t::boolean: return Value(json.get<bool>());
    case nlohmann::json::value_t::number_integer: return Value(json.get<std::int64_t>());
    // The parser gives this type to whole numbers without a minus sign, so ordinary counts arrive
    // here and negative ones in the case above.
    case nlohmann::json::value_t::number_unsigned: {
        // Above the signed range a cast would wrap (a stock of 2^64-1 would read -1, unlimited).
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw std::invalid_argument("field " + field + ": " + std::to_string(number) + " is beyond the 64-bit integer range");
        }
        return Value(static_cast<std::int64_t>(number));
    }
    case nlohmann::json::value_t::number_float: return Value(json.get<double>());
    case nlohmann::json::value_t::string: return Value(json.get<std::string>());
    case nlohmann::json::value_t::array: {
        // The check comes before the level is opened: with room 1 a flat array still fits, while
        // an array inside it arrives with room 0 and throws.
        if (room == 0) TooDeep(field);
        ValueArray items;
        // items.size() is read before the push, so it is the index of the item being converted:
        // the first is "[0]".
        for (const auto& item : json) items.push_back(ToValue(item, field + "[" + std::to_string(items.size()) + "]", room - 1));
        return Value(std::move(items));
    }
    case nlohmann::json::value_t::object: {
        // Tags are recognised before the depth check because they become single values and open no
        // level. An object with a tag and a second key is an ordinary map.
        if (json.size() == 1 && json.contains("$timestamp")) return Value(SeedJson::ParseTimestamp(json["$timestamp"]));
        if (json.size() == 1 && json.contains("$ref")) {
            // A "$ref" that is not a string makes this conversion throw, which ReadDocuments
            // reports like other bad values.
            std::string path = json["$ref"];
            auto parsed = platform::backend::ResourcePath::Parse(path);
            if (!parsed || !parsed->IsDocument()) throw std::invalid_argument("bad reference " + path);
            return Value::Reference(path);
        }
        if (room == 0) TooDeep(field);
        ValueMap fields;
        for (const auto& [key, item] : json.items()) {
            // The document itself has an empty field name, so its children are called "limits" and
            // not ".limits".
            fields.emplace(key, ToValue(item, field.empty() ? key : field + "." + key, room - 1));
        }
        return Value(std::move(fields));
    }
    default: throw std::invalid_argument("unsupported JSON value");
    }
}

} // namespace

Timestamp SeedJson::ParseTimestamp(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // "%n" stores the characters read and is not counted in the result, hence 6 for seven targets.
    // The length of 19 rejects shortened fields: "2024-1-1T00:00:00" matches the six numbers but
    // consumes 17.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &consumed) != 6
        || consumed != 19 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        throw std::invalid_argument("bad timestamp " + text);
    }
    // The check above guarantees at least 19 characters, so substr cannot throw; a missing zone
    // gives an empty string and is refused below.
    std::string zone = text.substr(19);
    int offsetMinutes = 0;
    if (zone != "Z") {
        int zoneHour = 0, zoneMinute = 0, zoneConsumed = 0;
        // The zone is a sign and five characters. The sign is kept out of sscanf so that it
        // applies to the minutes as well as the hours.
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-')
            || std::sscanf(zone.c_str() + 1, "%2d:%2d%n", &zoneHour, &zoneMinute, &zoneConsumed) != 2 || zoneConsumed != 5) {
            throw std::invalid_argument("bad time zone in " + text);
        }
        // "+07:00" gives 420 and "-03:30" gives -210.
        offsetMinutes = (zoneHour * 60 + zoneMinute) * (zone[0] == '-' ? -1 : 1);
    }
    std::tm civil{};
    // std::tm counts years from 1900 and months from 0.
    civil.tm_year = year - 1900;
    civil.tm_mon = month - 1;
    civil.tm_mday = day;
    civil.tm_hour = hour;
    civil.tm_min = minute;
    civil.tm_sec = second;
    // timegm reads the fields as UTC whatever the machine's time zone, and subtracting the offset
    // then gives the true instant: midnight on 2024-01-01 at +07:00 is 17:00 UTC on 2023-12-31.
    std::int64_t seconds = static_cast<std::int64_t>(::timegm(&civil)) - offsetMinutes * 60;
    return Timestamp::FromMicros(seconds * 1000000);
}

SeedJson::Documents SeedJson::ReadDocuments(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read seed file " + file.string());
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("seed file is not a JSON object: " + file.string());
    Documents documents;
    for (const auto& [path, fields] : json.items()) {
        auto parsed = platform::backend::ResourcePath::Parse(path);
        if (!parsed || !parsed->IsDocument() || !fields.is_object()) {
            throw std::runtime_error("bad document " + path + " in " + file.string());
        }
        try {
            // The document's own map uses the first of the MAX_DEPTH levels.
            documents[path] = ToValue(fields, "", Value::MAX_DEPTH).AsMap();
        } catch (const std::exception& error) {
            // Field errors and JSON type errors alike become std::runtime_error, the type the
            // callers are promised.
            throw std::runtime_error(std::string(error.what()) + " in " + path + " of " + file.string());
        }
    }
    return documents;
}

} // namespace backend::config
