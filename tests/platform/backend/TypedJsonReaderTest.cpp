/*
 * Runs typed JSON text through a direct reader and a full decoder and compares the outcomes. The
 * direct reader answers with an empty optional for text it does not take, while the decoder
 * returns fields or throws std::invalid_argument. An empty optional therefore does not mean the
 * text is bad; the decoder settles that. One test round-trips a map of sample values, and the
 * others feed hand-written text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/backend/TypedJsonReader.h"
#include "platform/backend/Value.h"

using namespace platform::backend;

namespace {

// Values that a careless conversion would change: -9007199254740993 is -(2^53 + 1), which a double
// cannot hold, 5e-324 is the smallest positive double, and 3.0 must come back as a double rather
// than the int 3.
ValueMap EveryType() {
    return {{"null", Value()},
            {"yes", true},
            {"no", false},
            {"int", std::int64_t{-9'007'199'254'740'993}},
            {"max", std::numeric_limits<std::int64_t>::max()},
            {"double", 0.1},
            {"tiny", 5e-324},
            {"whole", 3.0},
            {"text", "วันนี้ \"ดี\" \\ มาก\n\t\x01 😀"},
            {"empty", ""},
            {"when", Timestamp::FromMicros(-1)},
            {"ref", Value::Reference("users/a/diaryList/b")},
            {"list", ValueArray{1, "two", ValueArray{}, ValueMap{}}},
            {"map", ValueMap{{"a", ValueMap{{"b", ValueArray{Value()}}}}}}};
}

TEST(TypedJsonReaderTest, TheStoresOwnTextReadsDirectlyToTheSameFields) {
    std::string text = Value::EncodeFields(EveryType());
    std::optional<ValueMap> direct = ReadTypedFields(text);
    // Stops the test on an empty optional, because dereferencing it on the next line would be
    // undefined.
    ASSERT_TRUE(direct.has_value()) << text;
    EXPECT_EQ(*direct, EveryType());
    EXPECT_EQ(Value::DecodeFields(text), EveryType());
}

// Forms the store does not write are left to the full parser, which reads them as before.
TEST(TypedJsonReaderTest, OtherFormsGoToTheFullParserWithTheSameOutcome) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The unreadable rows include 18446744073709551615, which is 2^64 - 1 and too big for a signed
    // 64-bit int, the bytes C0 AF, an overlong slash, and ED A0 80, an encoded surrogate; neither
    // byte sequence is valid UTF-8.
    const Case cases[] = {
        {R"({"a":{"v":1,"t":"int"}})", true},
        {R"({"a":{"t":"int","v":1},"a":{"t":"int","v":2}})", true},
        {R"({"a":{"t":"str","v":"\ud83d\ude00"}})", true},
        {R"({"a":{"t":"double","v":"NaN"}})", true},
        {R"({"a":{"t":"null","v":5}})", true},
        {R"({"a":{"t":"int","v":1.5}})", false},
        {R"({"a":{"t":"int","v":18446744073709551615}})", false},
        {R"({"a":{"t":"str","v":"x)", false},
        {"{\"a\":{\"t\":\"str\",\"v\":\"\xC0\xAF\"}}", false},
        {"{\"a\":{\"t\":\"str\",\"v\":\"\xED\xA0\x80\"}}", false},
        {R"({"a":{"t":"what","v":1}})", false},
        {R"({"a":{"t":"int","v":1}} x)", false},
        {R"([])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(ReadTypedFields(c.text).has_value());
        if (c.readable) {
            EXPECT_NO_THROW(Value::DecodeFields(c.text));
        } else {
            EXPECT_THROW(Value::DecodeFields(c.text), std::invalid_argument);
        }
    }
    // Spaces between tokens are still within the direct reader's reach, so this text does not need
    // the decoder.
    EXPECT_EQ(ReadTypedFields(R"( { "a" : { "t" : "int" , "v" : 7 } } )"), (ValueMap{{"a", 7}}));
    // Of two equal keys the later one wins, giving 2 and not 1.
    EXPECT_EQ(Value::DecodeFields(R"({"a":{"t":"int","v":1},"a":{"t":"int","v":2}})").at("a"), Value(2));
    EXPECT_EQ(Value::DecodeFields(R"({"a":{"t":"str","v":"\ud83d\ude00"}})").at("a"), Value("😀"));
    EXPECT_TRUE(std::isnan(Value::DecodeFields(R"({"a":{"t":"double","v":"NaN"}})").at("a").AsDouble()));
}

TEST(TypedJsonReaderTest, NestingPastTheLimitFailsAsBefore) {
    std::string text = R"({"a":)";
    // Opens two more arrays than MAX_DEPTH, and the closing loop must run the same number of
    // times, or the text would fail for its syntax instead of its depth.
    for (int i = 0; i < Value::MAX_DEPTH + 2; ++i) text += R"({"t":"arr","v":[)";
    text += R"({"t":"null"})";
    for (int i = 0; i < Value::MAX_DEPTH + 2; ++i) text += "]}";
    text += "}";
    EXPECT_FALSE(ReadTypedFields(text).has_value());
    EXPECT_THROW(Value::DecodeFields(text), std::invalid_argument);
}

} // namespace
