/*
 * Holds the streaming text of WriteTypedFields to the exact bytes that ToTypedJson gives for the
 * same value, then decodes it again. Comparing bytes catches differences that value equality would
 * miss, such as the sign of -0.0. The second test checks that both ways of writing throw on text
 * that is not UTF-8.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/backend/TypedJsonWriter.h"
#include "platform/backend/Value.h"

using namespace platform::backend;

namespace {

// Each value against the JSON library's dump of the same value (ToTypedJson builds the tree).
TEST(TypedJsonWriterTest, WritesTheLibrarysBytesAndReadsBackTheSameValues) {
    std::string controls;
    // Collects the 32 characters below 0x20, NUL included; appending one char at a time keeps the
    // NUL, which a C string literal would end at.
    for (char c = 0; c < 0x20; ++c) controls += c;
    controls += "\x7f/";
    const double inf = std::numeric_limits<double>::infinity();
    const ValueArray values = {
        Value(), true, false, 0, -1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
        0.0, -0.0, 0.1, 1.5, -2.0, 3.0, 1e15, 1e16, 1e17, 123456789012345678.0, 1e-4, 1e-5, 1.25e-7, 5e-324,
        std::numeric_limits<double>::max(), 1.0 / 3, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
        "", "plain", "say \"hi\" \\ back", controls, "สวัสดีครับ ๑๒๓ 😀 é", Timestamp::FromMicros(0),
        Timestamp::FromMicros(-1), Timestamp::FromMicros(1'767'225'600'000'000), Value::Reference("users/a/diaryList/b"),
        ValueArray{}, ValueMap{}, ValueArray{1, "สอง", ValueArray{Value(), 2.5}, ValueMap{{"k", false}}},
        ValueMap{{"b", 1}, {"a", ValueMap{{"\"q\"", ValueArray{"x"}}}}, {"ไทย", Value()}, {"", 0}}};
    for (const Value& value : values) {
        // The second key needs escaping and sorts before "f", so the expected text below lists it
        // first although it is given last here.
        const ValueMap fields = {{"f", value}, {"a\n\"key\"", value}};
        const std::string library = "{\"a\\n\\\"key\\\"\":" + value.ToTypedJson() + ",\"f\":" + value.ToTypedJson() + "}";
        const std::string written = WriteTypedFields(fields);
        EXPECT_EQ(written, library);
        const ValueMap read = Value::DecodeFields(written);
        // NaN is not equal to itself, so comparing the maps would fail even after a correct round
        // trip.
        if (value.IsDouble() && std::isnan(value.AsDouble())) {
            EXPECT_TRUE(std::isnan(read.at("f").AsDouble()));
        } else {
            EXPECT_EQ(read, fields) << written;
        }
    }
}

TEST(TypedJsonWriterTest, RefusesTextThatIsNotUtf8AsTheLibraryDoes) {
    // Covers a byte UTF-8 never uses, a stray continuation byte, overlong forms, a surrogate and
    // sequences cut short. F4 90 80 80 would decode to U+110000, one past the last code point.
    for (const char* bad : {"\xff", "a\x80", "\xc0\xaf", "\xc3", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                            "\xf0\x9f\x98", "ok\xe0\xb8"}) {
        EXPECT_THROW(Value(std::string(bad)).ToTypedJson(), std::invalid_argument) << bad;
        EXPECT_THROW(WriteTypedFields({{"f", std::string(bad)}}), std::invalid_argument) << bad;
        // Keys go through the same check as string values.
        EXPECT_THROW(WriteTypedFields({{std::string(bad), 1}}), std::invalid_argument) << bad;
    }
}

} // namespace
