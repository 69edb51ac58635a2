/*
 * Covers the path of configuration and seed content into the store: RemoteConfigSource merges
 * defaults with an override file and keeps activated values, SeedJson turns files into documents,
 * and ContentSeeder writes those to the DocumentStore. Most tests use the seed folder of the
 * source tree, so the last two also check the content that is there. Deliberately broken files are
 * written to a temporary folder instead.
 */
#include "backend/config/ContentSeeder.h"
#include "backend/config/RemoteConfigSource.h"
#include "backend/config/SeedJson.h"
#include "platform/backend/RemoteConfigError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>

using namespace backend::config;
using backend::store::Database;
using backend::store::DocumentStore;
using platform::backend::Timestamp;
using platform::backend::Value;
namespace fs = std::filesystem;

namespace {

// APP_SOURCE_DIR has to be defined by the build, so the path does not depend on the working
// directory.
const fs::path SEED = fs::path(APP_SOURCE_DIR) / "assets" / "seed";

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/config-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        Open();
    }
    void TearDown() override {
        store.reset();
        database.reset();
        fs::remove_all(folder);
    }
    // Also called in the middle of a test to imitate a restart. The store is dropped first because
    // it was built on the database being replaced.
    void Open() {
        store.reset();
        database = std::make_unique<Database>(folder / "backend.sqlite");
        store = std::make_unique<DocumentStore>(*database);
    }
    // Builds a new source for each call, so values can pass from one call to the next through the
    // files and the database, not through the object.
    RemoteConfigSource Config() {
        return RemoteConfigSource(*database, SEED / "remote_config.json", folder / RemoteConfigSource::OVERRIDE_FILE);
    }
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    fs::path folder;
    std::unique_ptr<Database> database;
    std::unique_ptr<DocumentStore> store;
};

} // namespace

TEST_F(ConfigTest, FetchGivesDefaultsAndTheOverrideRaisesAGate) {
    auto defaults = Config().Fetch();
    for (const char* key : {"app_version", "store_url", "is_server_maintenance", "server_maintenance_text", "point_bot_ask_reward"}) {
        EXPECT_TRUE(defaults.count(key)) << key;
    }
    EXPECT_EQ(defaults["is_server_maintenance"], "false");
    EXPECT_EQ(defaults["app_version"], "");

    // A JSON boolean and a JSON number both arrive as text, "true" and "20000". Keys that the
    // override leaves out keep their defaults.
    Write(folder / RemoteConfigSource::OVERRIDE_FILE, R"({"is_server_maintenance": true, "app_version": 20000})");
    auto raised = Config().Fetch();
    EXPECT_EQ(raised["is_server_maintenance"], "true");
    EXPECT_EQ(raised["app_version"], "20000");
    EXPECT_EQ(raised["server_maintenance_text"], defaults["server_maintenance_text"]);

    // An unreadable override is an error and does not quietly fall back to the defaults.
    Write(folder / RemoteConfigSource::OVERRIDE_FILE, "{ not json");
    EXPECT_THROW(Config().Fetch(), platform::backend::RemoteConfigError);
}

TEST_F(ConfigTest, ActivatedValuesSurviveARestart) {
    Config().StoreActivated({{"app_version", "10203"}, {"is_server_maintenance", "true"}});
    // Replaces the stored set as a whole: is_server_maintenance from the first call must be gone
    // after reopening.
    Config().StoreActivated({{"app_version", "10204"}});
    Open();
    EXPECT_EQ(Config().LoadActivated(), (RemoteConfigSource::ConfigValues{{"app_version", "10204"}}));
}

TEST_F(ConfigTest, TimestampsParseWithTheirZone) {
    // Midnight at +07:00 is 17:00 UTC on the day before.
    EXPECT_EQ(SeedJson::ParseTimestamp("2024-01-01T00:00:00+07:00"), SeedJson::ParseTimestamp("2023-12-31T17:00:00Z"));
    EXPECT_EQ(SeedJson::ParseTimestamp("1970-01-02T00:00:00Z"), Timestamp::FromMicros(86400LL * 1000000));
    // In turn: no time of day, a month 13, no zone, and a zone that is not written as hours and
    // minutes.
    for (const char* bad : {"2024-01-01", "2024-13-01T00:00:00Z", "2024-01-01T00:00:00", "2024-01-01T00:00:00+7"}) {
        EXPECT_THROW(SeedJson::ParseTimestamp(bad), std::invalid_argument) << bad;
    }
}

TEST_F(ConfigTest, SeedsOnceAndAgainOnDemand) {
    ContentSeeder seeder(*store, SEED);
    EXPECT_FALSE(seeder.IsSeeded());
    EXPECT_TRUE(seeder.SeedIfNeeded());
    store->Merge("rewards/reward_bubble_tea", {{"stock", Value(3)}});   // an operator's edit
    // A new seeder object finds the store seeded already, so that fact is kept in the store and
    // not in the object. The edited stock of 3 therefore survives.
    EXPECT_FALSE(ContentSeeder(*store, SEED).SeedIfNeeded());
    EXPECT_EQ(store->Get("rewards/reward_bubble_tea").Get("stock"), Value(3));
    // Seed writes regardless of the earlier run, which puts the stock back from 3 to 50.
    EXPECT_GT(seeder.Seed(), 0);
    EXPECT_EQ(store->Get("rewards/reward_bubble_tea").Get("stock"), Value(50));
}

TEST_F(ConfigTest, ABadSeedFileWritesNothing) {
    fs::create_directories(folder / "seed");
    fs::copy(SEED / "balances.json", folder / "seed" / "balances.json");
    // The name sorts after balances.json, so a seeder that wrote file by file in name order would
    // have stored the balances before reaching the error.
    Write(folder / "seed" / "zz_broken.json", R"({"rewards/x": {"startTime": {"$timestamp": "soon"}}})");
    ContentSeeder seeder(*store, folder / "seed");
    EXPECT_THROW(seeder.SeedIfNeeded(), std::runtime_error);
    EXPECT_FALSE(seeder.IsSeeded());
    EXPECT_FALSE(store->Get("balances/point").Exists());
}

TEST_F(ConfigTest, ASeedFileNestedTooDeeplyIsRefusedWithItsName) {
    const fs::path file = folder / "deep.json";
    // A parser that recursed through 100,000 open brackets without a limit could exhaust the
    // stack, so the depth has to be refused with an ordinary error.
    Write(file, R"({"rewards/x": {"v": )" + std::string(100000, '[') + std::string(100000, ']') + "}}");
    try {
        SeedJson::ReadDocuments(file);
        FAIL() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("deep.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("deeper"), std::string::npos) << error.what();
    }
}

TEST_F(ConfigTest, SeedIntegersBeyondTheSignedRangeAreRefusedWithTheFileAndTheField) {
    const fs::path file = folder / "big.json";
    struct Case {
        const char* fields;
        const char* field;   // named in the error; nullptr: read
    };
    // The first value is 2^64 - 1 and the next two are 2^63, one above the signed maximum. They
    // sit at the top level, in a map and in a list to check how the path is written:
    // "limits.daily" and "codes[1]", counted from 0. The last row, 2^63 - 1, is the largest value
    // that fits and must be read exactly.
    const Case cases[] = {
        {R"({"stock": 18446744073709551615})", "field stock:"},
        {R"({"limits": {"daily": 9223372036854775808}})", "field limits.daily:"},
        {R"({"codes": [1, 9223372036854775808]})", "field codes[1]:"},
        {R"({"stock": 9223372036854775807})", nullptr},
    };
    for (const auto& c : cases) {
        Write(file, std::string(R"({"rewards/x": )") + c.fields + "}");
        if (!c.field) {
            EXPECT_EQ(SeedJson::ReadDocuments(file).at("rewards/x").at("stock"), Value(std::numeric_limits<std::int64_t>::max()));
            continue;
        }
        try {
            SeedJson::ReadDocuments(file);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << c.fields << " was read";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
            EXPECT_NE(message.find("big.json"), std::string::npos) << message;
        }
    }
}

TEST_F(ConfigTest, SeededBalancesHoldEveryKindAndTheTimings) {
    ContentSeeder(*store, SEED).SeedIfNeeded();
    auto point = store->Get("balances/point");
    ASSERT_TRUE(point.Exists());
    const std::set<std::string> kinds = {"register", "diaryMood", "weeklyMood", "monthlyMood", "adviceEnd",
                                         "idle", "clickBot", "quizForm", "quizTest", "quizChat",
                                         "botReward", "botDiaryMood", "botAdvice", "botQuizForm", "botQuizChat"};
    const std::set<std::string> periods = {"once", "daily", "weekly", "monthly", "everyTime"};
    // Equal sizes together with the presence checks below mean that the document holds exactly
    // these kinds, so a new kind in the seed has to be added here.
    EXPECT_EQ(point.Fields().size(), kinds.size());
    for (const auto& kind : kinds) {
        ASSERT_TRUE(point.ContainsField(kind)) << kind;
        const auto& rule = point.Get(kind).AsMap();
        EXPECT_TRUE(rule.at("title").IsString()) << kind;
        EXPECT_TRUE(rule.at("point").IsInt()) << kind;
        EXPECT_TRUE(rule.at("count").IsInt()) << kind;
        EXPECT_TRUE(periods.count(rule.at("type").AsString())) << kind;
    }
    auto timing = store->Get("balances/personalizeTime");
    for (const char* field : {"personalizeOpenAdviceTime", "personalizeOpenQuizChatTime", "personalizeOpenQuizFormTime",
                              "personalizeOpenRewardTime", "personalizeResumeQuizFormTime", "personalizeResumeQuizTestTime"}) {
        EXPECT_TRUE(timing.Get(field).IsInt()) << field;
    }
}

TEST_F(ConfigTest, SeededRewardsCoverEveryState) {
    ContentSeeder(*store, SEED).SeedIfNeeded();
    // The seed's dates are compared with the real clock, so the seed needs a published reward
    // whose start still lies ahead on the day of the run.
    const auto now = Timestamp::Now();
    std::set<std::string> states;
    for (const auto& reward : store->List("rewards")) {
        for (const char* field : {"redeemPoint", "title", "imageUrl", "description", "condition", "remark", "countdown",
                                  "stock", "startTime", "endTime", "status"}) {
            ASSERT_TRUE(reward.ContainsField(field)) << reward.Id() << " " << field;
        }
        auto stock = reward.Get("stock").AsInt();
        // The first match decides, so a reward counts for one state: a published, running one with
        // stock -1 and a price of 1500 is "too expensive", not "unlimited". The start moment
        // counts as begun and the end moment as over. Negative stock stands for no limit.
        if (reward.Get("status").AsString() != "Published") states.insert("unpublished");
        else if (now < reward.Get("startTime").AsTimestamp()) states.insert("coming soon");
        else if (now >= reward.Get("endTime").AsTimestamp()) states.insert("ended");
        else if (stock == 0) states.insert("out of stock");
        else if (reward.Get("redeemPoint").AsInt() > 1000) states.insert("too expensive");
        else if (stock < 0) states.insert("unlimited");
        else states.insert("normal");
    }
    // Asks for at least one reward in each of the seven states, so removing the last example of a
    // state from the seed fails here.
    EXPECT_EQ(states, (std::set<std::string>{"unpublished", "coming soon", "ended", "out of stock", "too expensive",
                                             "unlimited", "normal"}));
}
