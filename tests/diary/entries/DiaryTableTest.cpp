/*
 * Exercises the diary table directly on a SQLite file in a temporary folder, mostly with tables
 * that are damaged, outdated or absent. The tests spoil the table through raw SQL, call one table
 * operation, then count rows in the live table and in the aside tables a repair may leave. The
 * captured log is part of the result, since it is where a repair and any rows it could not carry
 * over are reported.
 */
#include "tests/foundation/FoundationFixture.h"

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryTable.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"

#include <gtest/gtest.h>

#include <variant>

using diary::Diary;
using diary::DiaryTable;
using platform::runtime::LogLevel;

namespace {

foundation::DateTime Day(unsigned d) {
    return foundation::DateTimeExtension::MakeDateTime(2024, 3, d, 9);
}

// Member order matters here: the folder must exist before the database file is opened in it, and
// the table is built from the open database. Destruction runs backwards, so the database is gone
// before its folder object.
class DiaryTableTest : public ::testing::Test {
protected:
    DiaryTableTest() : db(foundation::LocalDatabase::Open(folder.path / "local.db")), table(*db) {}

    // The name is joined into the SQL because SQLite cannot bind a table name as a parameter.
    size_t Count(const std::string& tableName) { return db->QueryRows("SELECT * FROM " + tableName).size(); }
    bool Exists(const std::string& tableName) {
        return !db->QueryRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {tableName})
                    .empty();
    }
    // An older layout of the table: a NOT NULL column the record does not have refuses every insert.
    void MakeOldLayoutWithRows() {
        db->Execute(
            "CREATE TABLE Diary (uid TEXT PRIMARY KEY, userId TEXT, time TEXT, emote TEXT, reason TEXT, "
            "note TEXT, mood INTEGER NOT NULL)");
        for (auto [uid, user, day] : {std::tuple{"a1", "A", 1u}, {"a2", "A", 2u}, {"b1", "B", 3u}}) {
            // Times are stored as universal time in the database's own text form; local text would
            // shift the rows against the ranges the tests read.
            db->Execute(
                "INSERT INTO Diary VALUES (?, ?, ?, 'Happy', 'r', 'n', 1)",
                {std::string(uid), std::string(user),
                 foundation::LocalDatabase::DateTimeText(foundation::DeviceClock::ToUniversal(Day(day)))});
        }
    }

    TempFolder folder;
    LogCapture log;
    std::unique_ptr<foundation::LocalDatabase> db;
    DiaryTable table;
};

} // namespace

// A new entry that the table refuses keeps every other row: the table is rebuilt around them.
TEST_F(DiaryTableTest, RefusedNewEntryKeepsEveryRow) {
    MakeOldLayoutWithRows();
    table.InsertNew(Diary("a3", "A", Day(4), "Sad", "r", "n"));
    // The three old rows plus the new one, although the old layout's mood column would have
    // refused it.
    EXPECT_EQ(Count("Diary"), 4u);
    // The insert was for account A, yet B's row has to survive the rebuild too.
    EXPECT_EQ(table.ReadRange("B", Day(1), Day(31)).size(), 1u);
    EXPECT_FALSE(Exists("Diary_aside_1")) << "dropped once every row came back";
    EXPECT_EQ(log.Count("Diary: repairing the table", LogLevel::Error), 1u);
}

// A table with an unreadable row: the readable rows are carried over, the old table with all its
// rows stays aside, and the loss is reported.
TEST_F(DiaryTableTest, UnreadableRowStaysAsideAndIsReported) {
    table.EnsureTable();
    db->Insert(Diary("a1", "A", Day(1), "Happy", "r", "n"));
    db->Insert(Diary("a2", "A", Day(2), "Happy", "r", "n"));
    db->Execute("UPDATE Diary SET time = 'not a time' WHERE uid = 'a2'");

    auto rows = table.ReadAccountRows("A");
    // An unreadable row does not make the read give up: after the repair it returns what could be
    // carried over, here a1 alone.
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 1u);
    // The aside table is the complete old one, so it holds the readable a1 as well as the broken
    // a2.
    EXPECT_EQ(Count("Diary_aside_1"), 2u);
    EXPECT_EQ(log.Count("1 of 2 rows could not be copied back; they stay in Diary_aside_1", LogLevel::Error),
              1u);
    // Taking the flag also resets it, so a caller has to act on the first true answer.
    EXPECT_TRUE(table.TakeRowsLeftAside());
    EXPECT_FALSE(table.TakeRowsLeftAside()) << "told once";

    // A second repair finds the first aside table taken and keeps both.
    db->Execute("UPDATE Diary SET time = 'broken' WHERE uid = 'a1'");
    // The live table now holds only a1, just broken, so this repair again has a row it cannot copy
    // and must keep its source table under the next free number.
    auto result = table.Repair("test");
    EXPECT_EQ(result.keptIn, "Diary_aside_2");
    EXPECT_EQ(Count("Diary_aside_1"), 2u);
}

TEST_F(DiaryTableTest, BackendEntryWhoseUidIsHeldUnderAnotherAccountIsSkipped) {
    table.EnsureTable();
    db->Insert(Diary("same", "A", Day(1), "Happy", "r", "n"));
    bool repaired = false;
    // The uid is the primary key across all accounts, so B's entry collides with A's row. It is
    // reported as held, and no repair is started for it.
    EXPECT_EQ(table.InsertFromBackend(Diary("same", "B", Day(1), "Sad", "r", "n"), repaired),
              DiaryTable::BackendCopy::UidHeld);
    EXPECT_FALSE(repaired);
    EXPECT_EQ(table.ReadRange("A", Day(1), Day(2)).size(), 1u);
    EXPECT_EQ(log.Count("already held", LogLevel::Error), 1u);
    // The same account's uid again counts as saved.
    EXPECT_NO_THROW(table.InsertNew(Diary("same", "A", Day(1), "Happy", "r", "n")));
}

TEST_F(DiaryTableTest, MissingTableIsCreated) {
    // On a fresh database there is no Diary table yet; reading gives no rows instead of an error.
    EXPECT_TRUE(table.ReadRange("A", Day(1), Day(2)).empty());
    table.InsertNew(Diary("a1", "A", Day(1), "Happy", "r", "n"));
    // Drops the table behind the object's back, so an insert that relied on having created it
    // earlier would fail.
    db->DropTable("Diary");
    table.InsertNew(Diary("a2", "A", Day(2), "Happy", "r", "n"));
    // Only a2 is there; a1 went with the dropped table.
    EXPECT_EQ(Count("Diary"), 1u);
}

// Rows are read into their records in place; every row, odd ones too, must read as it does
// through a row map, or fail with the same message.
TEST_F(DiaryTableTest, RowsReadInPlaceAsThroughARowMap) {
    using foundation::DbValue;
    const std::string when = foundation::LocalDatabase::DateTimeText(foundation::DeviceClock::ToUniversal(Day(2)));
    const std::string all = "uid TEXT PRIMARY KEY, userId TEXT, time TEXT, emote TEXT, reason TEXT, note TEXT";
    struct Case {
        const char* name;
        std::string columns;
        std::vector<DbValue> values;   // uid, userId, time, emote, reason, note
        bool reads;
    };
    // An empty value is bound as NULL. The two number cases declare their column without a type on
    // purpose: a TEXT column would turn 20240302 into the text '20240302' on insert, and the
    // reader would never meet a number.
    const Case cases[] = {
        {"NULL texts", all, {std::string("n1"), std::string("A"), when, {}, {}, {}}, true},
        {"columns in another order",
         "note TEXT, time TEXT, userId TEXT, reason TEXT, emote TEXT, uid TEXT PRIMARY KEY",
         {std::string("o1"), std::string("A"), when, std::string("Happy"), std::string("r"), std::string("n")}, true},
        {"a column missing", "uid TEXT PRIMARY KEY, userId TEXT, time TEXT, emote TEXT, reason TEXT",
         {std::string("m1"), std::string("A"), when, std::string("Happy"), std::string("r")}, false},
        {"a bad time", all, {std::string("t1"), std::string("A"), std::string("yesterday"),
                             std::string("Happy"), std::string("r"), std::string("n")}, false},
        {"a NULL time", all, {std::string("t2"), std::string("A"), {}, std::string("Happy"), std::string("r"),
                              std::string("n")}, false},
        {"a number for a time", "uid TEXT PRIMARY KEY, userId TEXT, time, emote TEXT, reason TEXT, note TEXT",
         {std::string("t3"), std::string("A"), std::int64_t{20240302}, std::string("Happy"),
                                      std::string("r"), std::string("n")}, false},
        {"a number for a text", "uid TEXT PRIMARY KEY, userId TEXT, time TEXT, emote, reason TEXT, note TEXT",
         {std::string("x1"), std::string("A"), when, 2.5, std::string("r"),
                                      std::string("n")}, false},
    };
    const char* names[] = {"uid", "userId", "time", "emote", "reason", "note"};
    for (const Case& c : cases) {
        // Every case needs its own column layout, so the table is made anew each time.
        db->DropTable("Diary");
        db->Execute("CREATE TABLE Diary (" + c.columns + ")");
        std::string insert = "INSERT INTO Diary (", marks;
        // Columns are named in the insert, so the values land correctly whatever order the table
        // declares. With five values, only the first five names are used, which suits the table
        // without a note column.
        for (size_t i = 0; i < c.values.size(); ++i) {
            insert += std::string(i ? ", " : "") + names[i];
            marks += i ? ", ?" : "?";
        }
        db->Execute(insert + ") VALUES (" + marks + ")", c.values);
        // Reads the account's rows one way or the other and gives either the entries or the error
        // text. Entries read before a failure are dropped, so both ways are compared on the same
        // terms.
        auto read = [&](bool inPlace) -> std::variant<std::vector<Diary>, std::string> {
            std::vector<Diary> entries;
            try {
                if (inPlace) {
                    db->ReadRows(DiaryTable::ACCOUNT_ROWS, {std::string("A")},
                                 [&](const foundation::DbRowView& row) { entries.push_back(Diary::FromRow(row)); });
                } else {
                    for (const auto& row : db->QueryRows(DiaryTable::ACCOUNT_ROWS, {std::string("A")})) {
                        entries.push_back(Diary::FromRow(row));
                    }
                }
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
            return entries;
        };
        const auto inPlace = read(true);
        // Variants are equal only when both hold the same kind of result with equal content, so
        // this compares the entries or the messages.
        EXPECT_EQ(inPlace, read(false)) << c.name;
        EXPECT_EQ(std::holds_alternative<std::vector<Diary>>(inPlace), c.reads) << c.name;
    }
    db->DropTable("Diary");
    db->Execute("CREATE TABLE Diary (" + all + ")");
    db->Execute("INSERT INTO Diary VALUES (?, ?, ?, NULL, NULL, NULL)", {std::string("n1"), std::string("A"), when});
    // The table's own range read gives empty texts for the NULL columns as well.
    EXPECT_EQ(table.ReadRange("A", Day(1), Day(3)), (std::vector<Diary>{Diary("n1", "A", Day(2), "", "", "")}));
}
