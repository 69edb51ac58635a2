/*
 * Builds a store with two tables of different layout, overwrites bytes in its file, and checks
 * what StoreRecovery::Recover saves and what it leaves alone. One test ruins a middle leaf page in
 * each table and expects nearly all rows back at the original path, with the damaged file kept
 * byte for byte. The other ruins the file's start and expects a throw with the file untouched. The
 * helpers close the database before they return, so the raw bytes can then be changed and
 * compared.
 */
#include "TempFolder.h"

#include "backend/store/Database.h"
#include "backend/store/DatabaseError.h"
#include "backend/store/DocumentStore.h"
#include "backend/store/StoreRecovery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using backend::store::Database;
using backend::store::DatabaseError;
using backend::store::DocumentStore;
using backend::store::StoreRecovery;
using platform::backend::Value;

namespace {

constexpr int DOCUMENTS = 300;
constexpr int NOTES = 3000;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Zero-padding keeps text order equal to number order, so documents 0 and 299 sit at opposite
// ends: 7 gives items/d0007.
std::string DocumentPath(int i) {
    char id[16];
    std::snprintf(id, sizeof id, "d%04d", i);
    return std::string("items/") + id;
}

// A store with documents (a table without rowid) and a plain rowid table, closed.
void MakeStore(const std::filesystem::path& file) {
    Database database(file);
    DocumentStore store(database);
    database.ExecuteScript("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    store.RunTransaction([&](auto& transaction) {
        for (int i = 0; i < DOCUMENTS; ++i) transaction.Set(DocumentPath(i), {{"n", Value(i)}, {"pad", Value(std::string(900, 'x'))}});
    });
    database.Transaction([&] {
        for (int i = 0; i < NOTES; ++i) database.Prepare("INSERT INTO notes(text) VALUES(?1)").Bind(1, std::string(100, 'n')).Execute();
    });
}

// Overwrites the middle leaf page of table with garbage.
void DamageLeafOf(const std::filesystem::path& file, const char* table) {
    std::int64_t page = 0;
    {
        // The inner block closes the database before its file is written to directly.
        Database database(file, Database::Access::ReadOnly);
        std::vector<std::int64_t> leaves;
        auto pages = database.Prepare("SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno");
        pages.Bind(1, table);
        while (pages.Step()) leaves.push_back(pages.ColumnInt(0));
        ASSERT_GT(leaves.size(), 10u) << table;
        page = leaves[leaves.size() / 2];
    }
    // Opening for both in and out keeps the file's contents; out alone would empty it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers pages from 1, so page 3 starts at byte 8192. With 4096-byte pages the write
    // covers exactly one page.
    out.seekp((page - 1) * 4096);
    out << std::string(4096, '\xab');
}

} // namespace

TEST(StoreRecoveryTest, EveryReadableRowMovesToAFreshStoreAndTheDamagedFileStaysBeside) {
    TempFolder folder;
    const auto file = folder.Path() / "backend.sqlite";
    MakeStore(file);
    DamageLeafOf(file, "documents");
    DamageLeafOf(file, "notes");
    const std::string damaged = Bytes(file);

    auto report = StoreRecovery::Recover(file);

    EXPECT_EQ(Bytes(report.keptAs), damaged);
    Database recovered(file);
    EXPECT_EQ(recovered.IntegrityCheck(), "ok");
    for (const auto& table : report.tables) {
        const int total = table.name == "documents" ? DOCUMENTS : NOTES;
        EXPECT_TRUE(table.damaged) << table.name;
        EXPECT_LT(table.copied, total) << table.name;
        // A note holds 100 characters, so a 4096-byte page has room for at most 40. For notes,
        // 2961 to 2999 copied rows pass.
        EXPECT_GT(table.copied, total - 40) << table.name << ": only the damaged page's rows may be lost";
    }
    ASSERT_EQ(report.tables.size(), 2u);
    DocumentStore store(recovered);
    // Both ends survive: the scan from the far end reads past the damage.
    EXPECT_EQ(store.Get(DocumentPath(0)).Get("n"), Value(0));
    EXPECT_EQ(store.Get(DocumentPath(DOCUMENTS - 1)).Get("n"), Value(DOCUMENTS - 1));
    auto last = recovered.Prepare("SELECT max(id) FROM notes");
    ASSERT_TRUE(last.Step());
    // The ids were assigned from 1, so the last note is 3000 although the loop counted to 2999.
    EXPECT_EQ(last.ColumnInt(0), NOTES);
    // The index came along.
    auto index = recovered.Prepare("SELECT count(*) FROM sqlite_schema WHERE name = 'documents_by_collection'");
    ASSERT_TRUE(index.Step());
    EXPECT_EQ(index.ColumnInt(0), 1);
}

TEST(StoreRecoveryTest, AFileWithNothingReadableIsLeftWhereItWas) {
    TempFolder folder;
    const auto file = folder.Path() / "backend.sqlite";
    MakeStore(file);
    {
        // The stream closes with this block, flushing the bytes before the file is read back.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out << std::string(100, '\xab');   // the header
    }
    const std::string damaged = Bytes(file);
    EXPECT_THROW(StoreRecovery::Recover(file), DatabaseError);
    EXPECT_EQ(Bytes(file), damaged);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".recovering"));
}
