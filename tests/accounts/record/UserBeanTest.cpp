/*
 * Checks how a stored document becomes a user record and what goes back, with neither a backend
 * nor a signed-in account. Reading forgives a missing or mistyped email and missing tutorials, but
 * the other faults tried here throw. Birthdays are covered as typed text and as stored timestamps,
 * with one minimum date standing for no birthday in both.
 */
#include "accounts/record/UserBean.h"
#include "accounts/record/UserRepository.h"
#include "accounts/record/UserService.h"
#include "foundation/dates/DateTimeExtension.h"

#include <gtest/gtest.h>

#include <functional>

namespace accounts {
namespace {

using foundation::DateTimeExtension;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;

// A document that reads as it stands, so that each case can spoil one field of it. It has no
// saveTutorial, which makes the complete case also prove that the field may be absent.
ValueMap CompleteDocument() {
    return {{"email", Value("ploy@example.com")},  {"nickName", Value("Ploy")},        {"point", Value(12)},
            {"firstName", Value("Ploy")},          {"lastName", Value("Sukjai")},      {"birthday", Value(UserBean::MIN_TIMESTAMP)},
            {"citizenID", Value("")},              {"phoneNumber", Value("-")},        {"address", Value("")},
            {"schoolName", Value("-")},            {"botGender", Value("Male")}};
}

TEST(UserBeanTest, ReadsTheDocumentAndRefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        std::function<void(ValueMap&)> change;
        bool reads;
    };
    const Case cases[] = {
        {"complete", [](ValueMap&) {}, true},
        {"no email", [](ValueMap& m) { m.erase("email"); }, true},
        {"email not text", [](ValueMap& m) { m["email"] = Value(5); }, true},
        {"no nickName", [](ValueMap& m) { m.erase("nickName"); }, false},
        {"no point", [](ValueMap& m) { m.erase("point"); }, false},
        {"point text", [](ValueMap& m) { m["point"] = Value("12"); }, false},
        {"point too large", [](ValueMap& m) { m["point"] = Value(int64_t{1} << 40); }, false},
        {"no birthday", [](ValueMap& m) { m.erase("birthday"); }, false},
        {"lower-case gender", [](ValueMap& m) { m["botGender"] = Value("male"); }, false},
        {"tutorials of text", [](ValueMap& m) { m["saveTutorial"] = Value(ValueArray{Value("a")}); }, false},
    };
    // The too large point is 2^40, whose low 32 bits are all zero: cut to 32 bits it would read as
    // a balance of 0, so it has to be refused.
    for (const Case& c : cases) {
        // Built anew for each case, or one case's change would carry over into the next.
        ValueMap document = CompleteDocument();
        c.change(document);
        if (c.reads) {
            // The braces matter: as a statement, UserBean(document) would declare a new variable
            // named document instead of reading the map.
            EXPECT_NO_THROW(UserBean{document}) << c.name;
        } else {
            EXPECT_THROW(UserBean{document}, std::invalid_argument) << c.name;
        }
    }
    ValueMap document = CompleteDocument();
    document.erase("email");
    UserBean plain(document);
    EXPECT_EQ(plain.email, "");
    EXPECT_TRUE(plain.saveTutorial.empty());
    EXPECT_EQ(plain.point, 12);
    EXPECT_EQ(plain.birthday, UserBean::MIN_DATE);
    document["saveTutorial"] = Value(ValueArray{Value(0), Value(2)});
    EXPECT_EQ(UserBean(document).saveTutorial, (std::vector<int32_t>{0, 2}));
}

TEST(UserBeanTest, TheWholeRecordWriteSendsNeitherBalanceNorTutorials) {
    // The balance of 99 is there so that its absence from the fields cannot be put down to a zero.
    // Sent along, it could overwrite a newer balance on the backend.
    UserBean bean("a@example.com", "A", "A", "B", UserBean::MIN_DATE, "", "", "", "", foundation::BotGender::Female, 99);
    ValueMap fields = UserService::WholeRecordFields(bean);
    // The count also catches an extra field that the two checks by name would miss.
    EXPECT_EQ(fields.size(), 10u);
    EXPECT_FALSE(fields.contains("point"));
    EXPECT_FALSE(fields.contains("saveTutorial"));
    EXPECT_EQ(fields.at("botGender"), Value("Female"));
}

TEST(UserBeanTest, BirthDayTexts) {
    const foundation::DateTime now = DateTimeExtension::MakeDateTime(2024, 3, 12, 10, 0);
    const foundation::DateTime twoYearsAgo = DateTimeExtension::MakeDateTime(2022, 3, 12);
    struct Case {
        std::optional<std::string> text;
        foundation::DateTime stored;
    };
    // The text is day/month/year in the common era, leading zeros allowed: 05/01/2001 is 5
    // January. No text, an empty one, a dash, and a date in the future or less than a year back
    // all store the minimum date without an error.
    const Case cases[] = {
        {std::nullopt, UserBean::MIN_DATE},
        {"", UserBean::MIN_DATE},
        {"-", UserBean::MIN_DATE},
        {"24/8/2023", UserBean::MIN_DATE},   // 201 days ago
        {"1/1/2030", UserBean::MIN_DATE},    // in the future
        {"12/3/2022", twoYearsAgo},
        {"05/01/2001", DateTimeExtension::MakeDateTime(2001, 1, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserRepository::BirthDayFromText(c.text, now), c.stored) << c.text.value_or("(none)");
    }
    const std::string longDigits(40, '9'); // would overflow an int before the shape is checked
    // These throw, unlike a date that is merely too recent: another order, a two-digit year, a day
    // February lacks, a fourth part, a letter, a three-digit day, and digit runs too long for an
    // int.
    for (const std::string& bad : {std::string("2001-01-05"), std::string("5/1/01"), std::string("31/2/2001"),
                                   std::string("5/1/2001/1"), std::string("a/1/2001"), std::string("123/1/2001"),
                                   "5/1/" + longDigits, longDigits + "/1/2001"}) {
        EXPECT_THROW(UserRepository::BirthDayFromText(bad, now), std::invalid_argument) << bad;
    }
}

TEST(UserBeanTest, ABirthdayRoundTripsThroughTheStoredTimestamp) {
    const foundation::DateTime born = DateTimeExtension::MakeDateTime(2006, 7, 1);
    EXPECT_EQ(UserBean::BirthdayFromTimestamp(UserBean::BirthdayToTimestamp(born)), born);
    // Both directions are held against the constants, because a round trip alone would not notice
    // an offset that cancels itself out.
    EXPECT_EQ(UserBean::BirthdayToTimestamp(UserBean::MIN_DATE), UserBean::MIN_TIMESTAMP);
    EXPECT_EQ(UserBean::BirthdayFromTimestamp(UserBean::MIN_TIMESTAMP), UserBean::MIN_DATE);
}

} // namespace
} // namespace accounts
