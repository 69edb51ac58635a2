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

TEST(TextValidateTest, EmailTable) {
    const Case cases[] = {
        {"a@ab.co", true},                   // one ASCII letter
        {"ab@ab.co", true},                  // two word characters
        {"a_b-c@ex-ample.com", true},        // underscores and hyphens
        {"\xE0\xB8\x81@ab.co", false},       // one Thai letter: not the one-letter form
        {"\xE0\xB8\x81\xE0\xB8\x82@ab.co", true},   // two Thai letters are word characters
        {"first.last@ab.co", true},          // dotted local part
        {"a.b.c@ab.co", true},
        {"ab@ab.com", true},
        {"ab@ab.info", true},
        {"ab@mail.school.ac.th", true},      // several labels
        {"ab@a.com", false},                 // one-character label
        {"ab@ab.c", false},                  // one-letter ending
        {"ab@ab.comma", false},              // five-letter ending
        {"ab@1ab.com", false},               // label starting with a digit
        {"ab@a1-b.com", true},               // digits and hyphens after the first letter
        {"ab@192.168.0.1", true},
        {"ab@255.255.255.255", true},
        {"ab@256.1.1.1", false},
        {"ab@1.2.3", false},
        {"AB@EXAMPLE.COM", true},            // upper case
        {"ab@ab.co\n", true},                // "$" before a final line feed
        {"ab@ab.co\n\n", false},
        {"ab@ab.co\r", false},               // only a line feed, as the patterns' dialect has it
        {"ab@ab.co\xE2\x80\xA8", false},     // nor a line separator
        {"ab@ab.co ", false},
        {" ab@ab.co", false},
        {"ab@@ab.co", false},
        {"abab.co", false},
        {"ab@ab..co", false},
        {"ab@ab.co.", false},
        {"a\xE2\x80\x8D" "b@ab.co", false},  // a joiner is not a word character here
        {"", false},
        {"\xFF\xFE@ab.co", false},           // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextValidate::IsEmail(std::string(c.text)), c.valid) << c.text;
    }
    EXPECT_FALSE(TextValidate::IsEmail(std::nullopt));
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
    EXPECT_TRUE(TextValidate::IsEmail(Repeat("a", 5000) + "@example.com"));

    const std::string evilLocal = Repeat("a.", 50000) + "!";
    EXPECT_FALSE(TextValidate::IsEmail(evilLocal));
    const std::string evilDomain = "ab@" + Repeat("ab-", 100000) + "!";
    EXPECT_FALSE(TextValidate::IsEmail(evilDomain));
    const std::string noAt = Repeat("a", 200000);
    EXPECT_NE(TextValidate::Match(TextValidate::MatchEmailPattern, noAt), TextValidate::MatchResult::Match);
    EXPECT_FALSE(TextValidate::IsEmail(noAt));
}

TEST(TextValidateTest, TimedOutMatchCountsAsNotValid) {
    // The domain part backtracks quadratically over a long label that never ends well; ICU's
    // limit counts engine steps, so this stops the same way on every machine.
    const std::string evil = "ab@" + Repeat("a", 2000000) + "!";
    EXPECT_EQ(TextValidate::Match(TextValidate::MatchEmailPattern, evil), TextValidate::MatchResult::TimedOut);
    EXPECT_FALSE(TextValidate::IsEmail(evil));
}
