#include "foundation/text/TextValidate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using foundation::TextValidate;

namespace {

struct Case {
    const char* text;
    bool valid;
};

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

} // namespace

// The form takes the addresses the auth service takes, no more and no fewer: what the old
// pattern let through ends the registration in a refusal, and what it refused locks people out.
TEST(TextValidateTest, EmailIsTheAuthServicesRule) {
    const Case cases[] = {
        {"ab@ab.co", true},
        {"AB@EXAMPLE.COM", true},
        {" ab@ab.co\n", true},                                   // blanks around are trimmed
        {"a+tag@mail.example.com", true},                       // the pattern refused these
        {"ploy@school.museum", true},
        {"a@x.co", true},
        {"1@163.com", true},
        {"\xE0\xB8\x81\xE0\xB8\x82@ab.co", false},            // Thai letters in the address
        {"ab@ex_ample.com", false},                             // "_" in the domain
        {"ab@192.168.0.1", false},                              // an address literal
        {"ab@ab.c", false},
        {"ab@@ab.co", false},
        {"", false},
        {"\xFF\xFE@ab.co", false},                              // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextValidate::IsEmail(std::string(c.text)), c.valid) << c.text;
    }
    EXPECT_FALSE(TextValidate::IsEmail(std::nullopt));
}

TEST(TextValidateTest, PhoneNumbersAreAZeroAndDigitsOnly) {
    const Case cases[] = {
        {"0812345678", true},      // a mobile
        {"021234567", true},       // a fixed line
        {"0812345678abc", false},  // what the profile used to save
        {"0abcdefgh", false},
        {"081234567a", false},
        {"08123456", false},       // eight digits
        {"08123456789", false},    // eleven
        {"812345678", false},
        {"+66812345678", false},
        {"081 234 5678", false},
        {"\xE0\xB9\x90\xE0\xB9\x98\xE0\xB9\x91\xE0\xB9\x92\xE0\xB9\x93\xE0\xB9\x94\xE0\xB9\x95\xE0\xB9\x96\xE0\xB9\x97", false},   // Thai digits
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextValidate::IsPhoneNumber(c.text), c.valid) << c.text;
    }
}

TEST(TextValidateTest, PlainTextHoldsNoControlsNoDirectionChangesAndNoMoreThanItsLimit) {
    const Case cases[] = {
        {"", true},
        {"99/1 \xE0\xB8\x96\xE0\xB8\x99\xE0\xB8\x99\xE0\xB8\xAA\xE0\xB8\xB8\xE0\xB8\x82\xE0\xB8\xB8\xE0\xB8\xA1\xE0\xB8\xA7\xE0\xB8\xB4\xE0\xB8\x97", true},   // an address in Thai
        {"Zo\xC3\xAB \xF0\x9F\x98\x80", true},                 // accents and an emoji
        {"ab\n", false},                                         // a line feed, which the name pattern lets through
        {"a\tb", false},
        {"a\x7F", false},                                        // DEL
        {"a\xC2\x85", false},                                   // C1: next line
        {"a\xE2\x80\xAE" "cba", false},                         // right-to-left override
        {"a\xE2\x81\xA6" "b", false},                           // left-to-right isolate
        {"a\xE2\x80\x8F", false},                              // right-to-left mark
        {"a\xE2\x80\xA8" "b", false},                           // line separator
        {"a\xE0\xB8", false},                                   // a cut sequence
        {"\xC0\xAF", false},                                    // an overlong form
        {"\xED\xA0\x80", false},                               // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextValidate::IsPlainText(c.text, 20), c.valid) << c.text;
    }
    EXPECT_FALSE(TextValidate::IsPlainText(std::string("a\0b", 3), 20)) << "NUL";

    // Characters, not bytes: five Thai letters are fifteen bytes.
    const std::string five = "\xE0\xB8\x81\xE0\xB8\x82\xE0\xB8\x84\xE0\xB8\x87\xE0\xB8\x88";
    EXPECT_TRUE(TextValidate::IsPlainText(five, 5));
    EXPECT_FALSE(TextValidate::IsPlainText(five + "a", 5));
}

TEST(TextValidateTest, NameTable) {
    const Case cases[] = {
        {"สมชาย", true},
        {"น้ำใส ใจจริง", true},              // vowels and tone marks, a space
        {"เด็กๆ", true},                     // the repetition mark
        {"Mary-Jane O'Neil Jr.", true},      // hyphen, apostrophe, full stop
        {"Zoë", true},                       // precomposed
        {"Zoe\xCC\x88", false},              // the same with a combining diaeresis
        {"Привет", true},                    // other scripts' letters
        {"山田", true},
        {"John3", false},                    // Latin digit
        {"สมชาย๑", false},                   // Thai digit
        {"ab_cd", false},
        {"a,b", false},
        {"a@b", false},
        {"฿", false},                        // the baht sign sits outside the Thai ranges
        {" ", true},
        {"", false},
        {"ab\n", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextValidate::IsThaiAndEng(std::string(c.text)), c.valid) << c.text;
    }
    EXPECT_FALSE(TextValidate::IsThaiAndEng(std::nullopt));
}

// Input of any length ends: long valid input matches, and input built to make the engine
// backtrack comes back as not valid (out of time or out of stack) instead of hanging the form.
TEST(TextValidateTest, LongInputEnds) {
    const std::string thai = "สมชาย";
    EXPECT_TRUE(TextValidate::IsThaiAndEng(Repeat(thai, 20000)));
    EXPECT_FALSE(TextValidate::IsThaiAndEng(Repeat(thai, 20000) + "1"));
    EXPECT_FALSE(TextValidate::IsEmail(Repeat("a", 5000) + "@example.com")) << "past the service's length";
    EXPECT_FALSE(TextValidate::IsEmail("ab@" + Repeat("ab-", 100000) + "!"));
    EXPECT_FALSE(TextValidate::IsPlainText(Repeat(thai, 200000), 100));
}

TEST(TextValidateTest, AMatchThatRunsTooLongTimesOut) {
    // Nested repetition backtracks exponentially on a text that never ends well; ICU's limit
    // counts engine steps, so this stops the same way on every machine.
    const std::string evil = Repeat("a", 40) + "!";
    EXPECT_EQ(TextValidate::Match("^(a+)+$", evil), TextValidate::MatchResult::TimedOut);
}
