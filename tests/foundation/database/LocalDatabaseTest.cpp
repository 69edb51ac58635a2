/*
 * Tests the SQLite wrapper and the scene component that holds it. A record type such as Note
 * supplies Schema, ToRow and FromRow, and the templated calls use them to create its table, bind
 * its values and rebuild records from rows. Failures surface as LocalDatabaseError. The tests work
 * on real files in the fixture's data directory, and the last one loads a scene twice to check
 * that a single DataBaseManager stays.
 */
#include "FoundationFixture.h"

#include "foundation/database/DataBaseManager.h"
#include "foundation/database/LocalDatabase.h"

#include <sys/stat.h>

#include <filesystem>

using foundation::ColumnType;
using foundation::DataBaseManager;
using foundation::DbDateTime;
using foundation::DbRow;
using foundation::DbValue;
using foundation::LocalDatabase;
using foundation::LocalDatabaseError;
using foundation::TableSchema;

namespace {

// ToRow gives bare values in the column order of Schema, while FromRow looks them up by column
// name. A new field has to go into all three, at the same position in Schema and ToRow.
struct Note {
    std::string uid;
    std::string userId;
    DbDateTime time;
    std::int64_t score = 0;
    std::string text;

    static const TableSchema& Schema() {
        // The flag on uid makes it a unique key: a second row with the same uid is refused, which
        // the batch test relies on.
        static const TableSchema schema{"Note",
                                        {{"uid", ColumnType::Text, true},
                                         {"userId", ColumnType::Text},
                                         {"time", ColumnType::DateTime},
                                         {"score", ColumnType::Integer},
                                         {"text", ColumnType::Text}}};
        return schema;
    }
    std::vector<DbValue> ToRow() const { return {uid, userId, time, score, text}; }
    static Note FromRow(const DbRow& row) {
        return {row.Text("uid"), row.Text("userId"), row.DateTime("time"), row.Int("score"), row.Text("text")};
    }
};

// Builds a moment from local time. A tm counts years from 1900 and months from 0, so March 2024 is
// 124 and 2. With tm_isdst at -1, mktime works out daylight saving itself, and the microseconds
// are added afterwards because mktime deals in whole seconds.
DbDateTime At(int year, int month, int day, int hour, int minute, int micros = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return DbDateTime(std::chrono::seconds(std::mktime(&local))) + std::chrono::microseconds(micros);
}

class LocalDatabaseTest : public RuntimeFixture {
protected:
    // The base class is constructed first, so data.path is ready when the database opens.
    LocalDatabaseTest() : db(LocalDatabase::Open(data.path / "test.db")) {}
    std::unique_ptr<LocalDatabase> db;
};

} // namespace

TEST_F(LocalDatabaseTest, RecordsGoInAndComeBackWithBoundRangeReads) {
    db->CreateTable<Note>();
    db->CreateTable<Note>(); // creating an existing table is no error
    std::vector<Note> notes = {
        {"n1", "u1", At(2024, 3, 1, 8, 0, 123456), 3, "เช้านี้สดใส"},
        {"n2", "u1", At(2024, 3, 15, 21, 30), 5, "line one\nline two"},
        {"n3", "u2", At(2024, 3, 10, 12, 0), 1, "someone else"},
        {"n4", "u1", At(2024, 4, 1, 0, 0), 2, "next month"},
    };
    db->InsertAll(notes);

    // The user filter drops n3 and the range drops n4, which leaves n1 and n2 in order of time.
    // BETWEEN includes both of its ends.
    auto march = db->Query<Note>("SELECT * FROM Note WHERE userId = ? AND time BETWEEN  ? AND ? ORDER BY time",
                                 {std::string("u1"), At(2024, 3, 1, 0, 0), At(2024, 3, 31, 23, 59)});
    ASSERT_EQ(march.size(), 2u);
    EXPECT_EQ(march[0].uid, "n1");
    // An exact comparison: the 123456 microseconds have to survive being stored and read.
    EXPECT_EQ(march[0].time, notes[0].time);
    EXPECT_EQ(march[0].text, "เช้านี้สดใส");
    EXPECT_EQ(march[1].text, "line one\nline two");
    EXPECT_EQ(march[1].score, 5);
    EXPECT_EQ(LocalDatabase::DateTimeText(notes[0].time), "2024-03-01 08:00:00.123456");

    // The file is kept: a new connection sees the rows.
    db.reset();
    db = LocalDatabase::Open(data.path / "test.db");
    EXPECT_EQ(db->Query<Note>("SELECT * FROM Note").size(), 4u);
    db->DropTable<Note>();
    // A dropped table makes the read fail; it does not come back as an empty list.
    EXPECT_THROW(db->Query<Note>("SELECT * FROM Note"), LocalDatabaseError);
}

TEST_F(LocalDatabaseTest, AHostileValueIsStoredAsTextAndCannotChangeTheStatement) {
    db->CreateTable<Note>();
    // Pasted into the SQL text, the quote in this value would end the string literal and the rest
    // would be read as SQL. Bound to a placeholder it is plain data and has to come back character
    // for character.
    const std::string hostile = "x', 0, ''); DROP TABLE Note; --";
    db->Insert(Note{"n1", hostile, At(2024, 1, 1, 0, 0), 0, "' OR '1'='1"});
    db->Insert(Note{"n2", "u2", At(2024, 1, 1, 0, 0), 0, "kept"});

    auto byHostile = db->Query<Note>("SELECT * FROM Note WHERE userId = ?", {hostile});
    ASSERT_EQ(byHostile.size(), 1u);
    EXPECT_EQ(byHostile[0].userId, hostile);
    EXPECT_EQ(byHostile[0].text, "' OR '1'='1");
    // Read as SQL, this condition would be true for both rows. As a bound value it is compared
    // with userId, and no row has that user.
    EXPECT_TRUE(db->Query<Note>("SELECT * FROM Note WHERE userId = ?", {std::string("' OR '1'='1")}).empty());
    EXPECT_EQ(db->Query<Note>("SELECT * FROM Note").size(), 2u);

    // Statement text and names come from code; anything else is refused before it runs.
    EXPECT_THROW(db->Execute("SELECT * FROM Note; DROP TABLE Note"), LocalDatabaseError);
    // Placeholders cannot stand for table names, so a name goes into the statement itself and is
    // checked first.
    EXPECT_THROW(db->DropTable("Note; DROP TABLE Other"), LocalDatabaseError);
    EXPECT_THROW(db->CreateTable(TableSchema{"Bad\"Name", {{"a", ColumnType::Text}}}), LocalDatabaseError);
    // One placeholder and no value. SQLite alone would take an unbound placeholder as NULL and
    // find nothing, so the mismatch is reported as an error.
    EXPECT_THROW(db->Query<Note>("SELECT * FROM Note WHERE userId = ?", {}), LocalDatabaseError);
    EXPECT_EQ(db->Query<Note>("SELECT * FROM Note").size(), 2u);
}

TEST_F(LocalDatabaseTest, AFailedBatchAddsNothingAndAForeignShapeFailsTheRead) {
    db->CreateTable<Note>();
    db->Insert(Note{"n1", "u1", At(2024, 1, 1, 0, 0), 0, "first"});
    // The first record could be stored by itself, but the second repeats the uid n1. Finding one
    // row afterwards shows that the batch is undone as a whole.
    std::vector<Note> batch = {{"n2", "u1", At(2024, 1, 2, 0, 0), 0, "second"}, {"n1", "u1", At(2024, 1, 3, 0, 0), 0, "dup"}};
    EXPECT_THROW(db->InsertAll(batch), LocalDatabaseError);
    auto all = db->Query<Note>("SELECT * FROM Note");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].text, "first");

    db->Execute("CREATE TABLE Other (uid TEXT)");
    db->Execute("INSERT INTO Other (uid) VALUES (?)", {std::string("o1")});
    // Other has a uid column but none of Note's others; the read must throw and not fill the gaps
    // with defaults.
    EXPECT_THROW(db->Query<Note>("SELECT * FROM Other"), LocalDatabaseError);
}

TEST_F(LocalDatabaseTest, TheFileAndItsJournalAreTheUsersAlone) {
    // The mask 0777 keeps the permission bits and drops the file type that st_mode also holds.
    auto modeOf = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    // The usual umask would leave a new SQLite file readable by everyone.
    const mode_t umask = ::umask(022);
    auto fresh = LocalDatabase::Open(data.path / "fresh.db");
    fresh->Execute("CREATE TABLE Keep (a TEXT)");
    // The transaction is held open because the journal normally goes away at COMMIT, so its mode
    // has to be read before then.
    fresh->Execute("BEGIN");
    fresh->Execute("INSERT INTO Keep (a) VALUES (?)", {std::string("kept")});
    const std::filesystem::path journal = data.path / "fresh.db-journal";
    ASSERT_TRUE(std::filesystem::exists(journal)) << "a write in a transaction keeps its journal";
    EXPECT_EQ(modeOf(journal), 0600u);
    fresh->Execute("COMMIT");
    EXPECT_EQ(modeOf(data.path / "fresh.db"), 0600u);

    // A file left readable by an earlier version is narrowed when it opens, and keeps its rows.
    fresh.reset();
    ASSERT_EQ(::chmod((data.path / "fresh.db").c_str(), 0644), 0);
    fresh = LocalDatabase::Open(data.path / "fresh.db");
    EXPECT_EQ(modeOf(data.path / "fresh.db"), 0600u);
    EXPECT_EQ(fresh->QueryRows("SELECT a FROM Keep").size(), 1u);
    ::umask(umask);
}

TEST_F(RuntimeFixture, DataBaseManagerKeepsTheFirstAndASecondInALaterSceneRemovesItself) {
    // The builder runs at each load, so the second LoadScene creates a second DataBaseManager next
    // to the one kept from the first.
    runtime.Scenes().RegisterScene("WithDatabase", [](platform::runtime::Scene& scene) {
        scene.CreateObject("Managers").CreateChild("DataBase").AddComponent<DataBaseManager>("local.db");
    });
    EXPECT_FALSE(DataBaseManager::HasInstance());
    LogCapture log;
    LoadScene("WithDatabase");
    DataBaseManager& first = DataBaseManager::Instance();
    runtime.Step();
    EXPECT_TRUE(log.HasExactly("DataBasePath : " + data.path.string(), platform::runtime::LogLevel::Info));
    EXPECT_EQ(first.DB().Path(), data.path / "local.db");
    // The component is created deep inside the loaded scene but ends up in the persistent one,
    // which is how it outlives the next load.
    EXPECT_EQ(&first.GetSceneObject().GetScene(), &runtime.Scenes().PersistentScene());

    LoadScene("WithDatabase");
    runtime.Step();
    EXPECT_EQ(&DataBaseManager::Instance(), &first);
    EXPECT_EQ(runtime.Scenes().FindObjectsOfType<DataBaseManager>().size(), 1u);
    // Still one line after two loads: the second copy is gone without having logged a path.
    EXPECT_EQ(log.Count("DataBasePath : "), 1u);
}
