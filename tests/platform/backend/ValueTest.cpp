/*
 * Checks that values keep both content and type through typed JSON, that nesting has a firm limit,
 * and that resource paths and generated ids keep their rules. Two helpers build deep nesting, one
 * as a Value and one as plain text, so the writer and the reader can each be tested without
 * relying on the other. Refusals of values and JSON text are expected as std::invalid_argument,
 * while a bad path gives an empty result.
 */
#include "platform/backend/AutoId.h"
#include "platform/backend/ResourcePath.h"
#include "platform/backend/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace platform::backend;

TEST(ValueTest, EveryTypeRoundTripsThroughTypedJson) {
    const std::vector<Value> values = {
        Value(),
        true,
        false,
        0,
        std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
        -0.5,
        1e308,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        "",
        "ข้อความ\u0000with nul",   // literal stops at the NUL: still a string
        std::string("a\0b", 3),
        Timestamp::FromMicros(-1),
        Timestamp::FromMicros(1'700'000'000'000'001),
        ValueArray{},
        ValueArray{1, 1.0, "1", ValueArray{Value()}},
        ValueMap{},
        ValueMap{{"a", ValueMap{{"b", ValueArray{Timestamp::FromMicros(5)}}}}},
        Value::Reference("users/u1"),
    };
    for (const Value& value : values) {
        std::string text = value.ToTypedJson();
        Value back = Value::FromTypedJson(text);
        EXPECT_EQ(back, value) << text;
        // Type is compared apart from equality, so a change that made == looser between types
        // would still be caught here.
        EXPECT_EQ(back.Type(), value.Type()) << text;
    }
    // Tested outside the list because NaN != NaN would fail the equality check in the loop.
    Value nan = Value::FromTypedJson(Value(std::nan("")).ToTypedJson());
    EXPECT_TRUE(nan.IsDouble() && std::isnan(nan.AsDouble()));
    // Ints stay exact: no detour through double.
    EXPECT_EQ(Value(std::int64_t{9007199254740993}).ToTypedJson(), R"({"t":"int","v":9007199254740993})");
}

TEST(ValueTest, EqualityAndAccessorsKeepTypesApart) {
    // Equality does not convert between types: the int 1 differs from the double 1.0, and a string
    // differs from a reference with the same characters.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("users/u1"), Value::Reference("users/u1"));
    EXPECT_NE(Value(Timestamp::FromMicros(0)), Value(0));
    EXPECT_NE(Value(false), Value());
    EXPECT_EQ(Value(ValueMap{{"a", 1}}), Value(ValueMap{{"a", 1}}));
    EXPECT_THROW(Value("x").AsInt(), std::invalid_argument);
    // Conversion goes one way: a double is refused as an int, while the int 3 below may be read as
    // 3.0.
    EXPECT_THROW(Value(1.5).AsInt(), std::invalid_argument);
    EXPECT_DOUBLE_EQ(Value(3).AsDouble(), 3.0);
    auto now = std::chrono::system_clock::now();
    Timestamp stamp = Value(now).AsTimestamp();
    // A Timestamp is built from microseconds and the system clock may tick finer, so up to one
    // microsecond may be lost.
    EXPECT_LE(std::chrono::abs(stamp.ToTimePoint() - now), std::chrono::microseconds(1));
}

TEST(ValueTest, MalformedOrUnencodableInputIsRefused) {
    // Each text fails for its own reason, among them an empty input, a missing type, a fraction
    // given as an int, an int above the 64-bit range, and an object where an array's list belongs.
    for (const char* text : {"", "{", "[]", R"({"v":1})", R"({"t":"int","v":1.5})", R"({"t":"int","v":18446744073709551615})",
                             R"({"t":"bool","v":1})", R"({"t":"what","v":1})", R"({"t":"arr","v":{}})"}) {
        EXPECT_THROW(Value::FromTypedJson(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(Value(std::string("\xff\xfe")).ToTypedJson(), std::invalid_argument);
    ValueMap fields = {{"x", 1}, {"y", ValueArray{"z"}}};
    EXPECT_EQ(Value::DecodeFields(Value::EncodeFields(fields)), fields);
}

namespace {
// Wraps the int 1 in the given number of maps, from the inside out: NestedMaps(2) is {"k": {"k":
// 1}}. The int itself is not counted as a level.
Value NestedMaps(int levels) {
    Value value(1);
    for (int i = 0; i < levels; ++i) value = Value(ValueMap{{"k", value}});
    return value;
}
// {"t":"arr","v":[ ... {"t":"null"} ... ]} nested levels deep, built as text.
std::string NestedArraysText(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"t":"arr","v":[)";
    text += R"({"t":"null"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}
} // namespace

TEST(ValueTest, NestingPastTheLimitIsRefusedByTheCheckTheWriterAndTheReader) {
    // Sits exactly at the limit, so the check, the writer and the reader must still accept it.
    const Value deepest = NestedMaps(Value::MAX_DEPTH);
    EXPECT_NO_THROW(Value::CheckDepth(deepest));
    EXPECT_EQ(Value::FromTypedJson(deepest.ToTypedJson()), deepest);
    EXPECT_NO_THROW(Value::FromTypedJson(NestedArraysText(Value::MAX_DEPTH)));
    // A document's fields are the first level.
    EXPECT_NO_THROW(Value::CheckDepth(ValueMap{{"f", NestedMaps(Value::MAX_DEPTH - 1)}}));
    // The same value under a field is one level deeper, MAX_DEPTH + 1, and is refused.
    EXPECT_THROW(Value::CheckDepth(ValueMap{{"f", deepest}}), std::invalid_argument);
    EXPECT_THROW(Value::EncodeFields({{"f", deepest}}), std::invalid_argument);

    // The first count is the smallest that must fail; the large one shows that the refusal comes
    // as an exception and not as an exhausted stack.
    for (int levels : {Value::MAX_DEPTH + 1, 35000}) {
        const Value tooDeep = NestedMaps(levels);
        EXPECT_THROW(Value::CheckDepth(tooDeep), std::invalid_argument) << levels;
        EXPECT_THROW(tooDeep.ToTypedJson(), std::invalid_argument) << levels;
    }
    // Held by the caller however deep, a value still goes without running out of stack.
    { Value held = NestedMaps(400'000); }
    for (int levels : {Value::MAX_DEPTH + 1, 50000}) {
        const std::string text = NestedArraysText(levels);
        EXPECT_THROW(Value::FromTypedJson(text), std::invalid_argument) << levels;
        EXPECT_THROW(Value::DecodeFields(R"({"f":)" + text + "}"), std::invalid_argument) << levels;
    }
}

TEST(ResourcePathTest, KindsAndRefusals) {
    auto doc = ResourcePath::Parse("users/u1/diaryList/d1");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->IsDocument());
    EXPECT_EQ(doc->Parent().ToString(), "users/u1/diaryList");
    EXPECT_TRUE(doc->Parent().IsCollection());
    // The refused forms are a leading slash, a trailing slash, an empty segment, and segments that
    // are a single or a double dot.
    for (const char* bad : {"/users", "users/", "users//u1", "users/./x", "users/.."}) {
        EXPECT_FALSE(ResourcePath::Parse(bad)) << bad;
    }
    // The length 9 is given so that the view reaches past the NUL; without it the path would be
    // read as "users/a".
    EXPECT_FALSE(ResourcePath::Parse(std::string_view("users/a\0b", 9)));
    EXPECT_FALSE(ResourcePath::Parse(std::string(1501, 'a')));
}

TEST(AutoIdTest, TwentyCharactersFromTheAlphabetAndNoRepeats) {
    std::set<std::string> seen;
    std::set<char> letters;
    for (int i = 0; i < 2000; ++i) {
        std::string id = AutoId::Generate();
        ASSERT_EQ(id.size(), 20u);
        for (char c : id) {
            // The cast matters because std::isalnum is undefined for a negative char other than
            // EOF.
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
            letters.insert(c);
        }
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
    // The 62 are 26 capital letters, 26 small ones and 10 digits, so each is drawn about 645 times
    // on average.
    EXPECT_EQ(letters.size(), 62u);   // 40000 draws reach every character
}
