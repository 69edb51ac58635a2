#include "platform/backend/AccountRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::backend::AccountRules;

TEST(AccountRulesTest, EmailAddresses) {
    struct Case {
        std::string text;
        std::optional<std::string> kept;   // nullopt: refused
    };
    const std::string local64(64, 'a'), label63(63, 'b');
    const Case cases[] = {
        {"  Nok.Jai@Example.CO.th \n", "nok.jai@example.co.th"},
        {"a+tag@b.io", "a+tag@b.io"},
        {"first_last@mail.example.com", "first_last@mail.example.com"},
        {"o'neil{x}~#@b.io", "o'neil{x}~#@b.io"},
        {"1@163.com", "1@163.com"},                       // a digit first in the local part and a label
        {"a@x.co", "a@x.co"},                             // a one-letter label
        {"a@my-school.ac.th", "a@my-school.ac.th"},
        {"a@b.museum", "a@b.museum"},
        {"a@xn--12c1fe0br.xn--o3cw4h", "a@xn--12c1fe0br.xn--o3cw4h"},   // a Thai domain in punycode
        {local64 + "@b.io", local64 + "@b.io"},
        {"a@" + label63 + ".io", "a@" + label63 + ".io"},
        // What the form's patterns let through and the service never took:
        {"\u0e19\u0e01\u0e19\u0e49\u0e2d\u0e22@b.io", std::nullopt},   // Thai letters in the local part
        {"a@\u0e42\u0e23\u0e07\u0e40\u0e23\u0e35\u0e22\u0e19.th", std::nullopt},
        {"a@my_school.ac.th", std::nullopt},
        {"a@b.c_d", std::nullopt},
        {"a@1.2.3.4", std::nullopt},                      // no address literals
        // Shapes no one would call an address:
        {"", std::nullopt}, {"   ", std::nullopt}, {"plain", std::nullopt}, {"@b.io", std::nullopt},
        {"a@", std::nullopt}, {"a@b", std::nullopt}, {"a@@b.io", std::nullopt}, {"a@b@c.io", std::nullopt},
        {"a b@c.io", std::nullopt}, {"a@b .io", std::nullopt}, {".a@b.io", std::nullopt}, {"a.@b.io", std::nullopt},
        {"a..b@c.io", std::nullopt}, {"a@b..io", std::nullopt}, {"a@.b.io", std::nullopt}, {"a@b.io.", std::nullopt},
        {"a@-b.io", std::nullopt}, {"a@b-.io", std::nullopt}, {"a@b.-io", std::nullopt}, {"a@b.c", std::nullopt},
        {"a@b.12", std::nullopt}, {"a@b.i0", std::nullopt}, {"a\"b@c.io", std::nullopt}, {"a(b)@c.io", std::nullopt},
        {"a\tb@c.io", std::nullopt}, {std::string("a\0b@c.io", 8), std::nullopt},
        {local64 + "a@b.io", std::nullopt},
        {"a@" + label63 + "b.io", std::nullopt},
        {local64 + "@" + std::string(63, 'c') + "." + std::string(63, 'd') + "." + std::string(59, 'e') + ".io", std::nullopt},   // 255 characters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccountRules::NormaliseEmail(c.text), c.kept) << c.text;
        EXPECT_EQ(AccountRules::IsAcceptedEmail(c.text), c.kept.has_value()) << c.text;
    }
    const std::string longest = local64 + "@" + std::string(63, 'c') + "." + std::string(63, 'd') + "." + std::string(58, 'e') + ".io";
    ASSERT_EQ(longest.size(), AccountRules::MAX_EMAIL_LENGTH);
    EXPECT_TRUE(AccountRules::IsAcceptedEmail(longest));
}

TEST(AccountRulesTest, PasswordsCountCharactersAndRefuseControlsAndBrokenText) {
    struct Case {
        std::string password;
        bool accepted;
    };
    const Case cases[] = {
        {"abcdef", true},
        {"abcde", false},
        {"\u0e01\u0e02\u0e04\u0e07\u0e08\u0e09", true},   // six Thai letters, 18 bytes
        {"\u0e01\u0e02", false},                           // 6 bytes, 2 characters
        {"\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48", true},   // letters with their vowel and tone marks
        {"\U0001F600\U0001F600\U0001F600", false},         // three emoji: 6 UTF-16 units, 3 characters
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", true},
        {"pass word", true},
        {"      ", true},
        {" abcdef ", true},                                // nothing is trimmed
        {"\u00e9t\u00e9\u00e9t\u00e9", true},
        {"abc\tdef", false},
        {"abcdef\n", false},
        {std::string("abc\0def", 7), false},
        {"abc\x7f" "def", false},
        {"abc\u0085def", false},                           // a C1 control
        {"abcde\xFF", false},                              // not UTF-8
        {"abcde\x80", false},                              // a continuation byte first
        {"abcde\xC0\xAF", false},                          // overlong '/'
        {"abcde\xE0\x80\xAF", false},                      // overlong '/'
        {"abcde\xED\xA0\x80", false},                      // a surrogate
        {"abcde\xF4\x90\x80\x80", false},                  // past U+10FFFF
        {"abcde\xF8\x88\x80\x80\x80", false},
        {"abcdef\xE0\xB8", false},                         // cut short at the end
        {"abcde\xE0\xB8z", false},                         // cut short inside
    };
    for (const auto& c : cases) EXPECT_EQ(AccountRules::IsAcceptedPassword(c.password), c.accepted) << c.password;
    EXPECT_EQ(AccountRules::CharacterCount("\u0e01\u0e35\u0e48a\U0001F600"), 5u);
    EXPECT_EQ(AccountRules::CharacterCount(""), 0u);
    EXPECT_EQ(AccountRules::CharacterCount("a\xE0\xB8z"), std::nullopt);
}
