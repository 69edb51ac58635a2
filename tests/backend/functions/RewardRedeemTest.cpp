/*
 * Checks what redeeming a reward costs, records and refuses. SetUp gives u1 100 points and stocks
 * a catalogue in which each reward stands for one situation: stock, sale window, status or a
 * malformed price. The tests redeem by id, then compare the balance, the stock and the record
 * under userRedeems, or the dump of the whole database where nothing may change. Refusals are gRPC
 * numbers: 3 invalid argument, 5 not found, 8 resource exhausted, 9 failed precondition, 16
 * unauthenticated.
 */
#include "FunctionsFixture.h"

#include <utility>
#include <vector>

namespace {

class RewardRedeemTest : public FunctionsFixture {
protected:
    void SetUp() override {
        // Must run first: it creates the store and the u1 document that the next lines change.
        FunctionsFixture::SetUp();
        store->Merge("users/u1", {{"point", Value(100)}});
        AddReward("normal", 40, 5);
        // A stock of -1 means no limit, and redeeming leaves it at -1 instead of counting down.
        AddReward("unlimited", 10, -1);
        AddReward("last", 10, 1);
        AddReward("empty", 10, 0);
        AddReward("pricey", 500, 5);
        AddReward("soon", 10, 5, "Published", "2024-06-01T00:00:00+07:00", "2024-12-31T00:00:00+07:00");
        // The end equals the fixture's clock, 10:00 on 15 May, and the redemption is refused, so
        // the end time itself is already outside the window.
        AddReward("ended", 10, 5, "Published", "2024-01-01T00:00:00+07:00", "2024-05-15T10:00:00+07:00");
        AddReward("draft", 10, 5, "Draft");
        // Prices an operator may have mistyped: none of them may read as free.
        AddReward("no-price", 10, 5);
        // Writes the document back whole without the field, since merging adds or replaces fields
        // and would leave the price in place.
        store->Set("rewards/no-price", [&] {
            auto fields = store->Get("rewards/no-price").Fields();
            fields.erase("redeemPoint");
            return fields;
        }());
        // AddReward takes the price as an int, so the odd values are merged over a normal price
        // afterwards.
        for (const auto& [id, price] : std::vector<std::pair<std::string, Value>>{
                 {"text-price", Value("10")}, {"null-price", Value()}, {"bool-price", Value(true)},
                 {"map-price", Value(ValueMap{{"point", Value(10)}})}, {"negative-price", Value(-10)}}) {
            AddReward(id, 10, 5);
            store->Merge("rewards/" + id, {{"redeemPoint", price}});
        }
    }
    // The defaults describe a published reward whose window is open at the fixture's clock, so a
    // caller names just the property that differs.
    void AddReward(const std::string& id, int cost, int stock, const char* status = "Published",
                   const char* start = "2024-01-01T00:00:00+07:00", const char* end = "2099-01-01T00:00:00+07:00") {
        store->Set("rewards/" + id, {{"redeemPoint", Value(cost)}, {"title", Value("รางวัล " + id)},
                                     {"imageUrl", Value("seed/images/" + id + ".png")}, {"stock", Value(stock)},
                                     {"startTime", Value(At(start))}, {"endTime", Value(At(end))}, {"status", Value(status)}});
    }
    std::string Redeem(const std::string& id) {
        return Call("u1", "v1_rewardRedeem", {{"rewardId", Value(id)}}).AsMap().at("data").AsString();
    }
};

} // namespace

TEST_F(RewardRedeemTest, RedeemChargesOnceAndARetryGetsTheSameCode) {
    std::string code = Redeem("normal");
    EXPECT_EQ(code.size(), 10u);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    // 100 points less the price of 40 leaves 60, and the stock of 5 drops to 4.
    EXPECT_EQ(Point("u1"), 60);
    EXPECT_EQ(store->Get("rewards/normal").Get("stock"), Value(4));
    // The record is stored under the reward's own id, so a user has one place for each reward,
    // where a retry can find the earlier code.
    auto record = store->Get("users/u1/userRedeems/normal");
    ASSERT_TRUE(record.Exists());
    EXPECT_EQ(record.Get("rewardUid"), Value("normal"));
    EXPECT_EQ(record.Get("code"), Value(code));
    EXPECT_EQ(record.Get("redeemPoint"), Value(40));
    EXPECT_EQ(record.Get("redeemTime"), Value(Now()));
    EXPECT_EQ(record.Get("thumbnail"), Value("seed/images/normal.png"));
    EXPECT_TRUE(record.Get("rewardCodeUid").IsString());

    // The retry must find the same code without writing: a second charge, a lower stock or a new
    // record would change the dump.
    std::string before = DumpAll();
    EXPECT_EQ(Redeem("normal"), code);
    EXPECT_EQ(DumpAll(), before);
}

TEST_F(RewardRedeemTest, StockRules) {
    Redeem("unlimited");
    EXPECT_EQ(store->Get("rewards/unlimited").Get("stock"), Value(-1));
    Redeem("last");
    EXPECT_EQ(store->Get("rewards/last").Get("stock"), Value(0));
    // u2 has enough points for the price of 10, so the empty stock is the reason left for
    // refusing.
    store->Set("users/u2", {{"point", Value(100)}});
    EXPECT_EQ(CodeOf([&] { Call("u2", "v1_rewardRedeem", {{"rewardId", Value("last")}}); }), 8);
    EXPECT_NE(Redeem("last"), "");   // the one who got it still sees the code
}

TEST_F(RewardRedeemTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::string uid;
        ValueMap data;
        int code;
    };
    // Requests without a usable id give 3 and an unknown reward 5; a reward that exists but cannot
    // be redeemed now gives 9, apart from empty stock, which gives 8.
    const Case cases[] = {
        {"no caller", "", {{"rewardId", Value("normal")}}, 16},
        {"no id", "u1", {}, 3},
        {"id with a slash", "u1", {{"rewardId", Value("normal/x")}}, 3},
        {"unknown reward", "u1", {{"rewardId", Value("nothing")}}, 5},
        {"too few points", "u1", {{"rewardId", Value("pricey")}}, 9},
        {"out of stock", "u1", {{"rewardId", Value("empty")}}, 8},
        {"not yet started", "u1", {{"rewardId", Value("soon")}}, 9},
        {"ended at this moment", "u1", {{"rewardId", Value("ended")}}, 9},
        {"draft", "u1", {{"rewardId", Value("draft")}}, 9},
        {"no price", "u1", {{"rewardId", Value("no-price")}}, 9},
        {"price as text", "u1", {{"rewardId", Value("text-price")}}, 9},
        {"null price", "u1", {{"rewardId", Value("null-price")}}, 9},
        {"price as a truth value", "u1", {{"rewardId", Value("bool-price")}}, 9},
        {"price as a map", "u1", {{"rewardId", Value("map-price")}}, 9},
        {"negative price", "u1", {{"rewardId", Value("negative-price")}}, 9},
        {"no user record", "ghost", {{"rewardId", Value("normal")}}, 9},
    };
    std::string before = DumpAll();
    for (const auto& c : cases) {
        EXPECT_EQ(CodeOf([&] { Call(c.uid, "v1_rewardRedeem", c.data); }), c.code) << c.name;
        // A retry of a refusal is refused the same way.
        EXPECT_EQ(CodeOf([&] { Call(c.uid, "v1_rewardRedeem", c.data); }), c.code) << c.name;
    }
    EXPECT_EQ(DumpAll(), before);
}

TEST_F(RewardRedeemTest, AFractionalPriceIsChargedAsTheAppShowsIt) {
    // The catalogue shows a fraction rounded to the nearest whole number, halves to even.
    const std::pair<double, std::int64_t> cases[] = {{150.5, 150}, {151.5, 152}, {20.4, 20}, {0.0, 0}};
    for (const auto& [price, charged] : cases) {
        // Refills the balance for each price, so the charge can be read as the difference from
        // 1000: a price of 151.5 is charged as 152 and leaves 848.
        store->Merge("users/u1", {{"point", Value(1000)}});
        // The ids differ because the charges do (fraction150, fraction152, fraction20, fraction0);
        // a shared id would return the earlier redemption without a charge.
        std::string id = "fraction" + std::to_string(charged);
        AddReward(id, 0, 5);
        store->Merge("rewards/" + id, {{"redeemPoint", Value(price)}});
        Redeem(id);
        EXPECT_EQ(Point("u1"), 1000 - charged) << price;
        // The record holds the whole number that was charged, not the fraction in the catalogue. A
        // numeric price of 0 is a valid free reward, unlike the malformed prices.
        EXPECT_EQ(store->Get("users/u1/userRedeems/" + id).Get("redeemPoint"), Value(charged)) << price;
    }
}
