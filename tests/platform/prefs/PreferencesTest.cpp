/*
 * Checks that the preference store keeps exact values across restarts and survives damaged files
 * and failed saves. A restart is played by ending one Preferences instance and opening another on
 * the same folder, so the second can only know what reached the disk. The fixture gives every test
 * its own folder and collects the store's log messages, which the tests use to tell a quiet start
 * from a repaired one. The crash cases are a table: each row puts a main file, a temporary file,
 * both or neither on disk and names the state that must load.
 */
#include "platform/prefs/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::prefs::Preferences;
using testing::HasSubstr;

namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs and other tests out of this
        // folder. It is only removed here, not created, so opening and saving must cope with a
        // folder that does not exist yet.
        folder = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed cleanup cannot fail the
        // test.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    std::unique_ptr<Preferences> Open() {
        // The messages of all instances opened in one test add up in the same vector, so a count
        // covers the reopened stores too.
        return Preferences::Open(folder, [this](const std::string& message) { logs.push_back(message); });
    }
    fs::path MainFile() const { return folder / Preferences::FILE_NAME; }
    fs::path TempFile() const { return folder / Preferences::TEMP_FILE_NAME; }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A missing file reads as empty text.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    std::string AllLogs() const {
        std::string all;
        for (const auto& line : logs)
            all += line + "\n";
        return all;
    }

    fs::path folder;
    std::vector<std::string> logs;
};

constexpr std::int64_t INT_MIN64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t INT_MAX64 = std::numeric_limits<std::int64_t>::max();

TEST_F(PreferencesTest, ValuesRoundTripExactlyAcrossARestart) {
    const std::vector<std::pair<std::string, std::int64_t>> ints = {
        {"zero", 0},
        {"IsLogin", 1},
        {"minusOne", -1},
        {"min", INT_MIN64},
        {"max", INT_MAX64},
        // a date stamp with its kind in the top bits: beyond double precision
        {"NewsTimeStamp", 5248800112345678901LL},
        {"nearMax", INT_MAX64 - 1}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"SAVE_LATEST_QUIZ_FORM_FINISH", "True"},
        {"thai", "สวัสดีครับ น้องหุ่นยนต์ ใจดี"},
        {"คีย์ภาษาไทย", "ค่า"},
        {"escapes", "quote\" backslash\\ newline\n tab\t nul-free"},
        {"emoji", "😀 ok"}};
    {
        // The inner scope ends this instance before the next one opens, so the values below must
        // come from the file.
        auto prefs = Open();
        for (const auto& [key, value] : ints)
            prefs->SetInt(key, value);
        for (const auto& [key, value] : strings)
            prefs->SetString(key, value);
        EXPECT_TRUE(prefs->Save());
        EXPECT_TRUE(prefs->Save()); // nothing changed: harmless
    }
    auto prefs = Open();
    for (const auto& [key, value] : ints) {
        // Zero and the empty string are stored values like the others: the key exists, and the
        // getter must not fall back to 42 or "default", neither of which is among the saved
        // values.
        EXPECT_TRUE(prefs->HasKey(key)) << key;
        EXPECT_EQ(prefs->GetInt(key, 42), value) << key;
    }
    for (const auto& [key, value] : strings)
        EXPECT_EQ(prefs->GetString(key, "default"), value) << key;
    // The digits are looked up in the file itself. Doubles of this size are 1024 or more apart, so
    // a detour through floating point would change the stamp's last digits.
    EXPECT_THAT(Read(MainFile()), HasSubstr("-9223372036854775808"));
    EXPECT_THAT(Read(MainFile()), HasSubstr("5248800112345678901"));
    EXPECT_FALSE(fs::exists(TempFile()));
    EXPECT_TRUE(logs.empty()) << AllLogs();
}

TEST_F(PreferencesTest, UnsavedChangesAndDeletesAreKeptWhenTheInstanceEnds) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        prefs->SetString("c", "three");
        prefs->Save();
        // The deletion and the new string come after the last Save, so they reach the disk only if
        // the instance writes its pending changes when it ends.
        prefs->DeleteKey("b");
        prefs->SetString("d", "left to the platform to save");
    }
    {
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("a"), 1);
        EXPECT_FALSE(prefs->HasKey("b"));
        EXPECT_EQ(prefs->GetString("d"), "left to the platform to save");
        // Deleting everything is also left unsaved and must be written by the same path.
        prefs->DeleteAll();
    }
    auto prefs = Open();
    for (const char* key : {"a", "b", "c", "d"})
        EXPECT_FALSE(prefs->HasKey(key)) << key;
}

TEST_F(PreferencesTest, TypeMismatchGivesTheDefaultAndASetReplacesTheType) {
    auto prefs = Open();
    prefs->SetString("text", "1");
    prefs->SetInt("number", 7);
    // Text that looks like a number is not converted: "1" stored as a string gives the default -5
    // when read as an int.
    EXPECT_EQ(prefs->GetInt("text", -5), -5);
    EXPECT_EQ(prefs->GetString("number", "none"), "none");
    EXPECT_EQ(prefs->GetInt("absent", 9), 9);
    EXPECT_EQ(prefs->GetString("absent"), "");

    // A key has one type at a time, so setting an int removes the string of the same name, also
    // after a reopen.
    prefs->SetInt("text", 3);
    EXPECT_EQ(prefs->GetInt("text"), 3);
    EXPECT_EQ(prefs->GetString("text", "none"), "none");
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("text"), 3);
}

TEST_F(PreferencesTest, InvalidUtf8IsRefusedAndLoggedWithoutSpoilingTheSave) {
    auto prefs = Open();
    prefs->SetString("good", "ok");
    // The bytes FF and FE never occur in UTF-8, and C3 opens a two-byte sequence that is not
    // finished. One spoils a value and the other a key, which makes the two expected log messages.
    prefs->SetString("bad", std::string("\xff\xfe", 2));
    prefs->SetInt(std::string("\xc3", 1), 1);
    EXPECT_FALSE(prefs->HasKey("bad"));
    EXPECT_EQ(logs.size(), 2u) << AllLogs();
    EXPECT_TRUE(prefs->Save());
    prefs.reset();
    EXPECT_EQ(Open()->GetString("good"), "ok");
}

// What a crash can leave on disk, and what the next start must read.
struct CrashCase {
    const char* name;
    // Null leaves the file out, while an empty string creates a file of zero bytes; the table uses
    // both.
    const char* mainFile;       // nullptr: absent
    const char* tempFile;       // nullptr: absent
    std::int64_t expectedStage; // -1: empty store
    const char* expectedLog;    // nullptr: no log
};

class PreferencesCrashTest : public PreferencesTest, public testing::WithParamInterface<CrashCase> {};

const char* GOOD_STAGE_1 = R"({"format":1,"int":{"stage":1},"string":{"name":"หนึ่ง"}})";
const char* GOOD_STAGE_2 = R"({"format":1,"int":{"stage":2},"string":{"name":"สอง"}})";
// This is the start of GOOD_STAGE_2, cut off inside a key. The stage is already complete in it,
// yet it must not be read, because the document as a whole is not.
const char* TORN_STAGE_2 = R"({"format":1,"int":{"stage":2},"str)";

TEST_P(PreferencesCrashTest, LoadsTheLastGoodStateOrEmptyAndSavesAgain) {
    const CrashCase& c = GetParam();
    if (c.mainFile)
        Write(MainFile(), c.mainFile);
    if (c.tempFile)
        Write(TempFile(), c.tempFile);

    auto prefs = Open();
    if (c.expectedStage < 0) {
        EXPECT_FALSE(prefs->HasKey("stage"));
    } else {
        EXPECT_EQ(prefs->GetInt("stage"), c.expectedStage);
        // The name is stored beside the stage, so finding it shows that the strings were loaded
        // along with the ints.
        EXPECT_FALSE(prefs->GetString("name").empty());
    }
    if (c.expectedLog)
        EXPECT_THAT(AllLogs(), HasSubstr(c.expectedLog));
    else
        EXPECT_TRUE(logs.empty()) << AllLogs();

    // Whatever was found on disk, the store must accept a change, save it and leave no temporary
    // file behind.
    prefs->SetInt("stage", 3);
    EXPECT_TRUE(prefs->Save());
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("stage"), 3);
    EXPECT_FALSE(fs::exists(TempFile()));
}

// A readable main file wins, even over a complete temporary one with a later stage. The temporary
// file is used only when the main file is missing or corrupt, and if it is torn as well the store
// starts empty. A format given as text spoils the whole file, although its stage would be
// readable. The last argument makes each row's name part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesCrashTest,
    testing::Values(
        CrashCase{"NothingOnDisk", nullptr, nullptr, -1, nullptr},
        CrashCase{"TornTempBesideGoodMain", GOOD_STAGE_1, TORN_STAGE_2, 1, "discarding unfinished"},
        CrashCase{"EmptyTempBesideGoodMain", GOOD_STAGE_1, "", 1, "discarding unfinished"},
        // Not yet renamed, so not committed: the main file still rules.
        CrashCase{"WholeTempBesideGoodMain", GOOD_STAGE_1, GOOD_STAGE_2, 1, "discarding unfinished"},
        CrashCase{"TornMain", TORN_STAGE_2, nullptr, -1, "corrupt preferences file"},
        CrashCase{"EmptyMain", "", nullptr, -1, "corrupt preferences file"},
        CrashCase{"BinaryMain", "\x01\x02\xff\x00garbage", nullptr, -1, "corrupt preferences file"},
        CrashCase{"ArrayMain", "[1,2,3]", nullptr, -1, "corrupt preferences file"},
        CrashCase{"FormatAsTextMain", R"({"format":"1","int":{"stage":1}})", nullptr, -1,
                  "corrupt preferences file"},
        CrashCase{"CorruptMainWholeTemp", TORN_STAGE_2, GOOD_STAGE_2, 2, "recovered preferences"},
        CrashCase{"MissingMainWholeTemp", nullptr, GOOD_STAGE_2, 2, "recovered preferences"},
        CrashCase{"CorruptMainTornTemp", "{", TORN_STAGE_2, -1, "corrupt preferences file"}),
    [](const testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, EntriesOfTheWrongShapeAreSkippedAndTheRestKept) {
    // The value of tooBig is 2^64 - 1, above the largest signed 64-bit integer. The other misfits
    // are a fraction, text among the ints and a number among the strings. Each is dropped with one
    // log message, which gives the four counted below.
    Write(MainFile(), R"({"format":1,
        "int":{"ok":5,"tooBig":18446744073709551615,"fraction":1.5,"text":"7"},
        "string":{"name":"ดี","number":3}})");
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("ok"), 5);
    EXPECT_EQ(prefs->GetString("name"), "ดี");
    for (const char* key : {"tooBig", "fraction", "text", "number"})
        EXPECT_FALSE(prefs->HasKey(key)) << key;
    EXPECT_EQ(logs.size(), 4u) << AllLogs();
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndRetriesLater) {
    auto prefs = Open();
    prefs->SetInt("stage", 1);
    ASSERT_TRUE(prefs->Save());
    const std::string before = Read(MainFile());

    fs::create_directory(TempFile()); // the temp file cannot be opened, even by root
    prefs->SetInt("stage", 2);
    EXPECT_FALSE(prefs->Save());
    // A failed save leaves the store marked as changed; otherwise the retry below would find
    // nothing to write and stage 2 would be lost.
    EXPECT_TRUE(prefs->IsDirty());
    EXPECT_THAT(AllLogs(), HasSubstr("cannot save preferences"));
    EXPECT_EQ(Read(MainFile()), before);

    // The blocking folder is empty, so a plain remove clears it and the same instance can save.
    fs::remove(TempFile());
    EXPECT_TRUE(prefs->Save());
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("stage"), 2);
}

TEST_F(PreferencesTest, DefaultIsSetByTheAppAndClearedWhenItsInstanceEnds) {
    // The default is one pointer for the whole process, so it is cleared first in case something
    // set it earlier.
    Preferences::SetDefault(nullptr);
    EXPECT_THROW(Preferences::Default(), std::logic_error);
    auto prefs = Open();
    Preferences::SetDefault(prefs.get());
    Preferences::Default().SetInt("ClickBonus", 4);
    EXPECT_EQ(prefs->GetInt("ClickBonus"), 4);
    // SetDefault was given a raw pointer, and the unique_ptr here still owns the store. Ending the
    // instance must therefore clear the default, or Default would return a reference to a
    // destroyed object.
    prefs.reset();
    EXPECT_FALSE(Preferences::HasDefault());
}

} // namespace
