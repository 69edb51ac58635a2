/*
 * Exercises the SQLite wrapper on real files in a temporary folder: file modes, durability
 * settings, bound values, transactions, errors and backup. The tests go through Prepare, Bind,
 * Step and Execute, and look at the file system directly where permissions matter.
 */
#include "TempFolder.h"

#include "backend/store/Database.h"
#include "backend/store/DatabaseError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

using backend::store::Database;
using backend::store::DatabaseError;

namespace {

// Keeps only the permission bits, so a regular file's 0100600 becomes 0600. If stat fails, the
// zeroed struct gives 0 along with the test failure.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// Returns the first column of the first row as text, which also suits other single-value queries
// such as a count.
std::string PragmaText(Database& db, const char* sql) {
    auto statement = db.Prepare(sql);
    EXPECT_TRUE(statement.Step());
    return statement.ColumnText(0);
}

} // namespace

TEST(DatabaseTest, FilesArePrivateAndDurabilitySettingsHold) {
    TempFolder folder;
    // The folder "sub" does not exist yet, so opening the database has to create it.
    auto file = folder.Path() / "sub" / "backend.db";
    Database db(file);
    db.ExecuteScript("CREATE TABLE t(x)");
    db.Prepare("INSERT INTO t VALUES(?1)").Bind(1, 1).Execute();
    // Checked while db is open, because SQLite normally removes the -wal and -shm files when the
    // last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(ModeOf(file.string() + suffix), 0600u) << suffix;
    }
    EXPECT_EQ(ModeOf(file.parent_path()), 0700u) << "a folder the store makes";
    EXPECT_EQ(PragmaText(db, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(PragmaText(db, "PRAGMA synchronous"), "2");   // FULL
    EXPECT_EQ(PragmaText(db, "PRAGMA foreign_keys"), "1");
    EXPECT_EQ(db.IntegrityCheck(), "ok");
}

TEST(DatabaseTest, LooserExistingFileIsTightened) {
    TempFolder folder;
    auto file = folder.Path() / "backend.db";
    { Database db(file); }
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    Database db(file);
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(DatabaseTest, BoundTextIsNeverSql) {
    TempFolder folder;
    Database db(folder.Path() / "backend.db");
    db.ExecuteScript("CREATE TABLE t(name TEXT)");
    // Pasted into the SQL text this would close the string and drop the table. Bound as a value it
    // must come back unchanged.
    const std::string hostile = "x'); DROP TABLE t; --";
    db.Prepare("INSERT INTO t VALUES(?1)").Bind(1, hostile).Execute();
    auto select = db.Prepare("SELECT name FROM t WHERE name = ?1");
    select.Bind(1, hostile);
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnText(0), hostile);
}

TEST(DatabaseTest, TransactionRollsBackOnExceptionAndJoinsWhenNested) {
    TempFolder folder;
    Database db(folder.Path() / "backend.db");
    db.ExecuteScript("CREATE TABLE t(x INTEGER)");
    auto count = [&] {
        auto s = db.Prepare("SELECT count(*) FROM t");
        s.Step();
        return s.ColumnInt(0);
    };
    // The inner call has already returned when the outer one throws. Had it committed on its own,
    // row 2 would remain and the count would be 1.
    EXPECT_THROW(db.Transaction([&] {
        db.Prepare("INSERT INTO t VALUES(1)").Execute();
        db.Transaction([&] { db.Prepare("INSERT INTO t VALUES(2)").Execute(); });
        throw std::runtime_error("abort");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(db.InTransaction());
    // The connection must still take a new transaction after the rollback.
    db.Transaction([&] { db.Prepare("INSERT INTO t VALUES(3)").Execute(); });
    EXPECT_EQ(count(), 1);
}

TEST(DatabaseTest, BadSqlThrowsDatabaseError) {
    TempFolder folder;
    Database db(folder.Path() / "backend.db");
    EXPECT_THROW(db.Prepare("SELEKT 1"), DatabaseError);
}

TEST(DatabaseTest, BackupCopiesEveryCommitIntoAPrivateFileWhileTheStoreStaysOpen) {
    TempFolder folder;
    auto file = folder.Path() / "backend.db";
    Database db(file);
    db.ExecuteScript("CREATE TABLE t(x)");
    for (int i = 0; i < 3; ++i) db.Prepare("INSERT INTO t VALUES(?1)").Bind(1, i).Execute();   // still in the journal
    const auto target = folder.Path() / "copy.sqlite";
    // The target already exists with other content and a looser mode, so the backup has to replace
    // both.
    std::ofstream(target) << "an older copy";
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);

    Database(file, Database::Access::ReadOnly).BackupTo(target);

    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
    Database copy(target, Database::Access::ReadOnly);
    EXPECT_EQ(copy.QuickCheck(), "ok");
    EXPECT_EQ(PragmaText(copy, "SELECT count(*) FROM t"), "3");
}
