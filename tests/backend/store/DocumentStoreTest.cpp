/*
 * Tests the document store on a real database file: value encoding, the different kinds of write,
 * paths, queries, listeners and transactions. Each test gets its own folder, database and store
 * from the fixture, writes through the store or through a Transaction, and reads back through the
 * store. Store calls made inside a transaction callback join that transaction, and several tests
 * rely on this. Errors are compared by number, through a helper that turns a FirestoreError into
 * an int.
 */
#include "TempFolder.h"

#include "backend/store/DocumentStore.h"
#include "platform/backend/FirestoreError.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

using backend::store::Database;
using backend::store::DocumentStore;
using backend::store::Transaction;
using platform::backend::DocumentSnapshot;
using platform::backend::FilterOperator;
using platform::backend::FirestoreError;
using platform::backend::QuerySpec;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;

namespace {

// The order of the members matters. The database path needs the folder, and the store is built on
// the database, so they are created in that order and destroyed in reverse: store, database,
// folder.
struct StoreFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<Database> db = std::make_unique<Database>(folder.Path() / "backend.db");
    std::unique_ptr<DocumentStore> store = std::make_unique<DocumentStore>(*db);

    // Closes everything and opens the same file again, so that later reads have to come from what
    // was stored. The store goes first because it was built on the database.
    void Reopen() {
        store.reset();
        db.reset();
        db = std::make_unique<Database>(folder.Path() / "backend.db");
        store = std::make_unique<DocumentStore>(*db);
    }
};

// Runs fn and returns the number of the FirestoreError it throws, or 0 when it throws nothing.
// Other exceptions pass through and fail the test. The numbers expected below are gRPC status
// codes: 3 is INVALID_ARGUMENT and 5 is NOT_FOUND.
int Code(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const FirestoreError& error) {
        return error.Code();
    }
    return 0;
}

} // namespace

TEST_F(StoreFixture, EveryValueTypeSurvivesStoreAndReopen) {
    // Values that a careless encoding would damage: the 64-bit limits, which a double cannot hold
    // exactly, 0.1, quotes and line breaks, a time before 1970, empty containers and a null inside
    // an array.
    const ValueMap fields = {
        {"null", Value()},
        {"bool", true},
        {"intMax", std::numeric_limits<std::int64_t>::max()},
        {"intMin", std::numeric_limits<std::int64_t>::min()},
        {"double", 0.1},
        {"text", "ภาษาไทย \"quoted\" \\ \n"},
        {"ts", Timestamp::FromMicros(1'700'000'000'123'456)},
        {"tsBeforeEpoch", Timestamp::FromMicros(-62'135'596'800'000'000)},
        {"array", ValueArray{1, "two", ValueArray{}, Value()}},
        {"map", ValueMap{{"inner", ValueMap{{"deep", 3.5}}}, {"empty", ValueMap{}}}},
        {"ref", Value::Reference("rewards/r1")},
    };
    store->Set("users/u1", fields);
    Reopen();
    DocumentSnapshot read = store->Get("users/u1");
    ASSERT_TRUE(read.Exists());
    EXPECT_EQ(read.Fields(), fields);
    EXPECT_EQ(read.Id(), "u1");
    // The number types are checked on their own: an integer must come back as an integer and a
    // double as a double.
    EXPECT_TRUE(read.Get("intMax").IsInt());
    EXPECT_TRUE(read.Get("double").IsDouble());
}

TEST_F(StoreFixture, MergeKeepsUntouchedFieldsSetReplacesUpdateNeedsDocument) {
    store->Set("users/u1", {{"a", 1}, {"b", "keep"}, {"c", ValueMap{{"x", 1}}}});
    // Taken before the merge, which must change the fields but leave the creation time alone.
    Timestamp created = store->Get("users/u1").CreateTime();
    store->Merge("users/u1", {{"a", 2}, {"c", ValueMap{{"y", 2}}}});
    EXPECT_EQ(store->Get("users/u1").Fields(),
              (ValueMap{{"a", 2}, {"b", "keep"}, {"c", ValueMap{{"x", 1}, {"y", 2}}}}));   // nested maps merge
    EXPECT_EQ(store->Get("users/u1").CreateTime(), created);
    // At this point c holds x and y. A merge would add z to them; the update leaves z alone in the
    // map.
    store->Update("users/u1", {{"c", ValueMap{{"z", 3}}}});
    EXPECT_EQ(store->Get("users/u1").Get("c"), Value(ValueMap{{"z", 3}}));   // update replaces top-level fields
    store->Set("users/u1", {{"only", true}});
    EXPECT_EQ(store->Get("users/u1").Fields(), (ValueMap{{"only", true}}));
    // Unlike Merge and Set, Update does not create a document, so a missing one is an error.
    EXPECT_EQ(Code([&] { store->Update("users/nobody", {{"a", 1}}); }), 5);
    store->Merge("users/new", {{"a", 1}});   // merge creates
    EXPECT_TRUE(store->Get("users/new").Exists());
}

TEST_F(StoreFixture, MergeMergesNestedMapsFieldByField) {
    struct Case {
        const char* name;
        ValueMap existing;
        ValueMap written;
        ValueMap expected;
    };
    // Two maps are merged key by key, at every level: in "at any depth" only b changes, while a, y
    // and top stay. When either side is not a map, the written value takes the place of the old
    // one. A written empty map also replaces, so it clears the field instead of changing nothing.
    const Case cases[] = {
        {"map into map", {{"m", ValueMap{{"x", 1}, {"y", 2}}}}, {{"m", ValueMap{{"x", 5}}}},
         {{"m", ValueMap{{"x", 5}, {"y", 2}}}}},
        {"at any depth", {{"m", ValueMap{{"n", ValueMap{{"a", 1}, {"b", 2}}}, {"y", 2}}}, {"top", 1}},
         {{"m", ValueMap{{"n", ValueMap{{"b", 3}}}}}},
         {{"m", ValueMap{{"n", ValueMap{{"a", 1}, {"b", 3}}}, {"y", 2}}}, {"top", 1}}},
        {"number over map", {{"m", ValueMap{{"x", 1}}}}, {{"m", 7}}, {{"m", 7}}},
        {"array over map", {{"m", ValueMap{{"x", 1}}}}, {{"m", ValueArray{1}}}, {{"m", ValueArray{1}}}},
        {"map over text", {{"m", "text"}}, {{"m", ValueMap{{"x", 1}}}}, {{"m", ValueMap{{"x", 1}}}}},
        {"empty map clears", {{"m", ValueMap{{"x", 1}}}}, {{"m", ValueMap{}}}, {{"m", ValueMap{}}}},
        {"new field", {{"a", 1}}, {{"m", ValueMap{{"x", 1}}}}, {{"a", 1}, {"m", ValueMap{{"x", 1}}}}},
    };
    for (const auto& c : cases) {
        // Set replaces the whole document, so nothing from the previous case is left in it.
        store->Set("users/u1", c.existing);
        store->Merge("users/u1", c.written);
        EXPECT_EQ(store->Get("users/u1").Fields(), c.expected) << c.name;
    }
}

TEST_F(StoreFixture, BadPathsAreInvalidArgument) {
    // A document path has an even number of segments: "users" has one and "users/u1/diaryList" has
    // three. "a/b/c/." does have four, and is refused for its dot segment.
    for (const char* path : {"users", "", "users//x", "users/../x", "users/u1/diaryList", "a/b/c/."}) {
        EXPECT_EQ(Code([&] { store->Set(path, {}); }), 3) << path;
    }
    // List wants a collection, which has an odd number of segments, so a document path is refused
    // here.
    EXPECT_EQ(Code([&] { store->List("users/u1"); }), 3);
}

TEST_F(StoreFixture, AddGivesFreshIdsInItsCollection) {
    std::string first = store->Add("users/u1/diaryList", {{"n", 1}});
    std::string second = store->Add("users/u1/diaryList", {{"n", 2}});
    EXPECT_NE(first, second);
    // rfind with position 0 can only match at the start, so a result of 0 means that the path
    // begins with the collection.
    EXPECT_EQ(first.rfind("users/u1/diaryList/", 0), 0u);
    // Add returns the full path, not just the id: the collection prefix followed by 20 characters.
    EXPECT_EQ(first.size(), std::string("users/u1/diaryList/").size() + 20);
    EXPECT_EQ(store->List("users/u1/diaryList").size(), 2u);
}

TEST_F(StoreFixture, ListReturnsOnlyDirectChildrenAndDeleteTreeTakesTheWholeBranch) {
    store->Set("users/u1", {{"a", 1}});
    store->Set("users/u1/diaryList/d1", {{"a", 1}});
    // Lies below d1 in a collection of its own, so listing diaryList must not show it, but
    // deleting the branch must remove it.
    store->Set("users/u1/diaryList/d1/deeper/x", {{"a", 1}});
    store->Set("users/u10", {{"a", 1}});                   // shares the prefix "users/u1"
    store->Set("users/u10/diaryList/d1", {{"a", 1}});
    store->Set("users/u1-x/diaryList/d1", {{"a", 1}});
    EXPECT_EQ(store->List("users").size(), 2u);            // u1, u10 (u1-x has no document)
    EXPECT_EQ(store->List("users/u1/diaryList").size(), 1u);
    // The three are users/u1, its d1 and the x below that. Matching on the bare text "users/u1"
    // would also take users/u10 and users/u1-x. In byte order '-' comes before '/' and '0' after
    // it, so these neighbours lie on both sides of the branch.
    EXPECT_EQ(store->DeleteTree("users/u1"), 3);
    EXPECT_FALSE(store->Get("users/u1").Exists());
    EXPECT_FALSE(store->Get("users/u1/diaryList/d1/deeper/x").Exists());
    EXPECT_TRUE(store->Get("users/u10").Exists());
    EXPECT_TRUE(store->Get("users/u10/diaryList/d1").Exists());
    EXPECT_TRUE(store->Get("users/u1-x/diaryList/d1").Exists());
}

TEST_F(StoreFixture, QueriesReturnExactlyTheMatchingDocuments) {
    // Turns whole seconds into a Timestamp: T(100) is 100,000,000 microseconds.
    const auto T = [](std::int64_t seconds) { return Timestamp::FromMicros(seconds * 1'000'000); };
    store->Set("c/a", {{"status", "Published"}, {"active", true}, {"t", T(100)}});
    store->Set("c/b", {{"status", "Published"}, {"active", false}, {"t", T(200)}});
    store->Set("c/c", {{"status", "Draft"}, {"active", true}, {"t", T(300)}});
    store->Set("c/d", {{"status", "Published"}, {"active", true}, {"t", T(300)}, {"n", 1}});
    store->Set("c/e", {{"status", "Published"}, {"t", "300"}, {"n", 1.0}});   // t of another type
    store->Set("c/f", {{"status", "published"}});                              // case differs
    store->Set("other/a", {{"status", "Published"}, {"t", T(100)}});

    using F = FilterOperator;
    struct Case {
        const char* name;
        std::vector<platform::backend::QueryFilter> filters;
        // Ids in the order in which the query must return them; comparing vectors checks the order
        // too.
        std::vector<std::string> expected;
    };
    // A range only matches values of the filter's type, so e, whose t is the text "300", is in
    // none of the time ranges. Integers and doubles count as one type: n equal to 1 finds both d
    // with 1 and e with 1.0. In "range with equality", c has the right time but is a Draft, which
    // leaves d.
    const std::vector<Case> cases = {
        {"no filter", {}, {"a", "b", "c", "d", "e", "f"}},
        {"equal text", {{"status", F::Equal, "Published"}}, {"a", "b", "d", "e"}},
        {"equal two fields", {{"status", F::Equal, "Published"}, {"active", F::Equal, true}}, {"a", "d"}},
        {"equal bool false", {{"active", F::Equal, false}}, {"b"}},
        {"int equals double", {{"n", F::Equal, 1}}, {"d", "e"}},
        {"ge inclusive", {{"t", F::GreaterThanOrEqual, T(200)}}, {"b", "c", "d"}},
        {"gt exclusive", {{"t", F::GreaterThan, T(200)}}, {"c", "d"}},
        {"le inclusive", {{"t", F::LessThanOrEqual, T(200)}}, {"a", "b"}},
        {"lt exclusive", {{"t", F::LessThan, T(200)}}, {"a"}},
        {"closed range", {{"t", F::GreaterThanOrEqual, T(100)}, {"t", F::LessThanOrEqual, T(200)}}, {"a", "b"}},
        {"range one micro short",
         {{"t", F::GreaterThan, Timestamp::FromMicros(T(100).Micros() - 1)},
          {"t", F::LessThan, Timestamp::FromMicros(T(200).Micros() + 1)}},
         {"a", "b"}},
        {"empty range", {{"t", F::GreaterThan, T(300)}}, {}},
        {"range with equality",
         {{"status", F::Equal, "Published"}, {"t", F::GreaterThanOrEqual, T(300)}, {"t", F::LessThan, T(301)}},
         {"d"}},
        {"missing field never matches", {{"n", F::GreaterThanOrEqual, 0}}, {"d", "e"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        for (const auto& doc : store->Query(QuerySpec{"c", c.filters})) ids.push_back(doc.Id());
        EXPECT_EQ(ids, c.expected) << c.name;
    }
    // Ranges on two different fields in one query are refused, while two bounds on the same field
    // are fine, as "closed range" shows.
    EXPECT_EQ(Code([&] {
        store->Query(QuerySpec{"c", {{"t", F::GreaterThan, T(1)}, {"n", F::LessThan, 5}}});
    }),
              3);
}

TEST_F(StoreFixture, ListenerSeesInitialSnapshotThenEachCommitOnce) {
    std::vector<DocumentSnapshot> seen;
    // The callback already runs during this call, which is why seen has one entry straight after
    // it. It keeps a reference to seen, so the vector must live as long as the listener is in use.
    auto id = store->AddListener("users/u1", [&](const DocumentSnapshot& s) { seen.push_back(s); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].Exists());

    store->Set("users/u1", {{"point", 0}});
    store->Set("users/u2", {{"point", 5}});   // another document: nothing
    store->RunTransaction([&](Transaction& t) {   // two writes, one commit: one snapshot
        t.Merge("users/u1", {{"point", 10}});
        t.Merge("users/u1", {{"point", 20}});
        t.Add("users/u1/userHistoryPoints", {{"point", 20}});
    });
    // The exception must reach the caller, and the 999 must not reach the listener.
    EXPECT_THROW(store->RunTransaction([&](Transaction& t) {
        t.Merge("users/u1", {{"point", 999}});
        throw std::runtime_error("abort");
    }),
                 std::runtime_error);
    store->Delete("users/u1");
    store->Delete("users/u1");   // nothing there: no change

    // Four snapshots: the initial one, the Set to 0, the transaction and the first Delete. The
    // write to users/u2, the aborted transaction and the second Delete add none.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].Get("point"), Value(0));
    // Only the state at commit is delivered, so the 10 written on the way to 20 never appears.
    EXPECT_EQ(seen[2].Get("point"), Value(20));
    EXPECT_FALSE(seen[3].Exists());
    EXPECT_EQ(store->Get("users/u1").Exists(), false);

    store->RemoveListener(id);
    // A commit after the removal, which must leave the count at four.
    store->Set("users/u1", {{"point", 1}});
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(StoreFixture, RolledBackTransactionLeavesNothingAndNestedCallsJoin) {
    store->Set("balances/point", {{"v", 1}});
    // The failing Update comes last, so three writes are already pending when it throws: a new
    // document, a changed one and one made by a joined store call. All three must be undone.
    EXPECT_EQ(Code([&] {
        store->RunTransaction([&](Transaction& t) {
            t.Set("users/u1", {{"point", 5}});
            t.Merge("balances/point", {{"v", 2}});                            // a row that stays, as it was
            store->Set("users/u1/userHistoryPoints/h1", {{"point", 5}});   // joins
            t.Update("users/none", {{"x", 1}});                               // NOT_FOUND: all goes
        });
    }),
              5);
    EXPECT_FALSE(store->Get("users/u1").Exists());
    EXPECT_FALSE(store->Get("users/u1/userHistoryPoints/h1").Exists());
    EXPECT_EQ(store->Get("balances/point").Get("v"), Value(1));
    // RunTransaction passes on what the callback returns, here the point read back before the
    // commit.
    int result = store->RunTransaction([&](Transaction& t) {
        t.Set("users/u1", {{"point", 5}});
        return static_cast<int>(t.Get("users/u1").Get("point").AsInt());   // sees its own write
    });
    EXPECT_EQ(result, 5);
}

TEST_F(StoreFixture, ConcurrentTransactionsDoNotLoseIncrements) {
    store->Set("counters/c", {{"n", 0}});
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            for (int k = 0; k < 25; ++k) {
                // The read and the write have to be in one transaction. If another thread could
                // commit between them, its increment would be overwritten.
                store->RunTransaction([&](Transaction& t) {
                    auto n = t.Get("counters/c").Get("n").AsInt();
                    t.Merge("counters/c", {{"n", n + 1}});
                });
            }
        });
    }
    // All threads must have finished before the total is read, and destroying a thread that is not
    // joined would end the program.
    for (auto& thread : threads) thread.join();
    // 8 threads with 25 rounds each make 200; one lost increment would give less.
    EXPECT_EQ(store->Get("counters/c").Get("n"), Value(200));
}

// A document read once in a transaction is not read again, so every later read must still show
// each write made since, by the transaction itself or by a store call that joins it.
TEST_F(StoreFixture, ReadsInATransactionFollowEveryWriteAfterThem) {
    store->Set("users/u1", {{"point", 1}, {"name", "Ploy"}});
    store->RunTransaction([&](Transaction& t) {
        // This first read matters: it is the one whose result later reads could wrongly repeat.
        EXPECT_EQ(t.Get("users/u1").Get("point"), Value(1));
        t.Merge("users/u1", {{"point", 2}});
        EXPECT_EQ(t.Get("users/u1").Get("point"), Value(2));
        EXPECT_EQ(t.Get("users/u1").Get("name"), Value("Ploy"));
        store->Set("users/u1", {{"point", 3}});   // joins
        EXPECT_EQ(t.Get("users/u1").Get("point"), Value(3));
        // The joined Set replaced the whole document, so the name must be gone from the
        // transaction's view as well.
        EXPECT_FALSE(t.Get("users/u1").ContainsField("name"));
        t.Update("users/u1", {{"name", "Tong"}});
        EXPECT_EQ(t.Get("users/u1").Get("point"), Value(3));
        t.Delete("users/u1");
        EXPECT_FALSE(t.Get("users/u1").Exists());
        // The error is caught inside the callback, so it does not leave RunTransaction's function,
        // and the transaction goes on to commit.
        EXPECT_EQ(Code([&] { t.Update("users/u1", {{"x", 1}}); }), 5);
        t.Merge("users/u1", {{"point", 4}});
        // Merging into the deleted document starts from nothing: only point is there, and the name
        // Tong does not come back.
        EXPECT_EQ(t.Get("users/u1").Fields().size(), 1u);
    });
    EXPECT_EQ(store->Get("users/u1").Get("point"), Value(4));
}

// Decoded rows are kept for reuse, so a row changed behind the store's back (another connection,
// the admin tool) or a write rolled back must still read as the row stored now.
TEST_F(StoreFixture, ReadsShowTheStoredRowWhateverWasReadOrWrittenBefore) {
    store->Set("balances/point", {{"v", 1}});
    // Read once before the row is changed below, so that a kept copy of it would be out of date.
    EXPECT_EQ(store->Get("balances/point").Get("v"), Value(1));
    sqlite3_stmt* update = nullptr;
    // Changes the row with plain SQL on the raw handle, so the store is not told about it.
    ASSERT_EQ(sqlite3_prepare_v2(db->Handle(), "UPDATE documents SET fields = ?1 WHERE path = 'balances/point'", -1, &update, nullptr),
              SQLITE_OK);
    const std::string two = Value::EncodeFields({{"v", 2}});
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    sqlite3_bind_text(update, 1, two.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    // A statement left open would keep SQLite from fully closing the connection when the fixture
    // ends.
    sqlite3_finalize(update);
    EXPECT_EQ(store->Get("balances/point").Get("v"), Value(2));

    // Inside the transaction v reads as 3 after the Set. The failing Update then rolls that back,
    // so the read afterwards must give 2 again and not the 3 seen in between.
    EXPECT_NE(Code([&] {
        store->RunTransaction([&](Transaction& t) {
            EXPECT_EQ(t.Get("balances/point").Get("v"), Value(2));
            t.Set("balances/point", {{"v", 3}});
            EXPECT_EQ(t.Get("balances/point").Get("v"), Value(3));
            t.Update("balances/none", {{"x", 1}});   // NOT_FOUND rolls all back
        });
    }),
              0);
    EXPECT_EQ(store->Get("balances/point").Get("v"), Value(2));

    // A document deleted and written again in one transaction is a new one.
    const Timestamp created = store->Get("balances/point").CreateTime();
    store->RunTransaction([&](Transaction& t) {
        t.Set("balances/point", {{"v", 4}});
        // Set over an existing document keeps its creation time; only deleting it first, as the
        // next lines do, starts a new one.
        EXPECT_EQ(t.Get("balances/point").CreateTime(), created);
        t.Delete("balances/point");
        t.Set("balances/point", {{"v", 5}});
    });
    const DocumentSnapshot stored = store->Get("balances/point");
    EXPECT_EQ(stored.Get("v"), Value(5));
    EXPECT_GT(stored.CreateTime(), created);
    // The document was made by a single write, so both of its times must be the same.
    EXPECT_EQ(stored.CreateTime(), stored.UpdateTime());
}
