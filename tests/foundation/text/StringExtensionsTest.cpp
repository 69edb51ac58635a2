/*
 * Checks the change of case of a text's first letter, with the rest left as it was, and the two
 * ways of refusing input. Tables of input and expected output cover the first part; the second
 * runs both functions through the same checks, as they share one signature.
 */
#include "foundation/errors/ArgumentException.h"
#include "foundation/errors/ArgumentNullException.h"
#include "foundation/text/StringExtensions.h"

#include <gtest/gtest.h>

using foundation::StringExtensions;

TEST(StringExtensionsTest, FirstLetterUpAndDown) {
    // "é" takes two bytes in UTF-8, so changing the first byte alone would not pass. Digits and
    // Thai letters have no case and come back unchanged.
    const std::pair<const char*, const char*> upper[] = {
        {"a", "A"}, {"diaryMood", "DiaryMood"}, {"DiaryMood", "DiaryMood"}, {"everyTime", "EveryTime"},
        {"1abc", "1abc"}, {"éte", "Éte"}, {"สวัสดี", "สวัสดี"}, {"aBC", "ABC"},
    };
    for (const auto& [input, expected] : upper) {
        EXPECT_EQ(StringExtensions::FirstCharToUpper(std::string(input)), expected) << input;
    }
    const std::pair<const char*, const char*> lower[] = {
        {"A", "a"}, {"DiaryMood", "diaryMood"}, {"BotQuizChat", "botQuizChat"}, {"ÉTE", "éTE"}, {"ABC", "aBC"},
    };
    for (const auto& [input, expected] : lower) {
        EXPECT_EQ(StringExtensions::FirstCharToLower(std::string(input)), expected) << input;
    }
}

TEST(StringExtensionsTest, EmptyAndMissingInputFailNamingInput) {
    for (auto call : {&StringExtensions::FirstCharToUpper, &StringExtensions::FirstCharToLower}) {
        try {
            call(std::string());
            ADD_FAILURE() << "an empty input must fail";
        } catch (const foundation::ArgumentNullException&) {
            // This handler stands before the general one because handlers are tried in order; a
            // null exception that is also an ArgumentException would otherwise be taken for the
            // empty case.
            ADD_FAILURE() << "empty is not missing";
        } catch (const foundation::ArgumentException& error) {
            EXPECT_STREQ(error.what(), "input cannot be empty");
            EXPECT_EQ(error.ParamName(), "input");
        }
        try {
            // nullopt stands for a missing text, kept apart from the empty string above by the
            // exception type.
            call(std::nullopt);
            ADD_FAILURE() << "a missing input must fail";
        } catch (const foundation::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "input");
        }
    }
}
