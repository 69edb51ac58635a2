#include "platform/rx/Combinators.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include "Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform::rx {
namespace {

using testing::Recorder;

TEST(CombinatorsTest, CombineLatestWaitsForBothThenFollowsEither) {
    Subject<int> a;
    Subject<std::string> b;
    Recorder<std::string> r;
    r.SubscribeTo(CombineLatest(a.AsObservable(), b.AsObservable(),
                                [](int x, const std::string& y) { return std::to_string(x) + y; }));
    a.OnNext(1);
    a.OnNext(2);
    EXPECT_TRUE(r.values.empty());
    b.OnNext("x");
    a.OnNext(3);
    b.OnNext("y");
    EXPECT_EQ(r.values, (std::vector<std::string>{"2x", "3x", "3y"}));
    a.OnCompleted();
    EXPECT_EQ(r.completed, 0);
    b.OnCompleted();
    EXPECT_EQ(r.completed, 1);
}

TEST(CombinatorsTest, CombineLatestOfValidityStreamsAndProperty) {
    // Validity streams have no current value; the property's counts from the start.
    Subject<bool> email, password;
    ReactiveProperty<bool> notMismatch(true);
    ReactiveProperty<bool> allValid(false);
    auto subscription =
        CombineLatest(std::vector{email.AsObservable(), password.AsObservable(), notMismatch.AsObservable()})
            .Select([](const std::vector<bool>& all) {
                return std::all_of(all.begin(), all.end(), [](bool v) { return v; });
            })
            .Subscribe([&](bool v) { allValid.SetValue(v); });
    email.OnNext(true);
    EXPECT_FALSE(allValid.Value());
    password.OnNext(true);
    EXPECT_TRUE(allValid.Value());
    notMismatch.SetValue(false);
    EXPECT_FALSE(allValid.Value());
    notMismatch.SetValue(true);
    password.OnNext(false);
    EXPECT_FALSE(allValid.Value());
}

TEST(CombinatorsTest, CombineLatestCompletesWhenASourceEndsWithoutValue) {
    Subject<int> a, b;
    Recorder<std::vector<int>> r;
    r.SubscribeTo(CombineLatest(std::vector{a.AsObservable(), b.AsObservable()}));
    a.OnNext(1);
    b.OnCompleted();
    EXPECT_EQ(r.completed, 1);
    EXPECT_FALSE(a.HasObservers());
}

TEST(CombinatorsTest, ZipPairsInOrder) {
    Subject<int> a, b;
    Recorder<int> r;
    r.SubscribeTo(Zip(a.AsObservable(), b.AsObservable(), [](int x, int y) { return x * 10 + y; }));
    a.OnNext(1);
    a.OnNext(2);
    b.OnNext(5);
    a.OnCompleted(); // 2 still waits for its partner
    EXPECT_EQ(r.completed, 0);
    b.OnNext(6);
    EXPECT_EQ(r.values, (std::vector<int>{15, 26}));
    EXPECT_EQ(r.completed, 1);

    Recorder<std::vector<int>> n;
    n.SubscribeTo(Zip(std::vector{Return(1), Return(2), Return(3)}));
    EXPECT_EQ(n.values, (std::vector<std::vector<int>>{{1, 2, 3}}));
    EXPECT_EQ(n.completed, 1);
}

TEST(CombinatorsTest, WhenAllCollectsOneValueStreams) {
    struct Case {
        const char* name;
        std::vector<Observable<int>> sources;
        std::vector<std::vector<int>> expected;
        std::string error;
    };
    const Case cases[] = {
        {"all succeed, in source order", {Return(1), Return(2), Return(3)}, {{1, 2, 3}}, ""},
        {"none", {}, {{}}, ""},
        {"one fails", {Return(1), Throw<int>(std::runtime_error("down"))}, {}, "down"},
        {"one is empty", {Return(1), Empty<int>()}, {}, "WhenAll: a stream completed without a value"},
    };
    for (const Case& c : cases) {
        Recorder<std::vector<int>> r;
        r.SubscribeTo(WhenAll(c.sources));
        EXPECT_EQ(r.values, c.expected) << c.name;
        EXPECT_EQ(r.completed, c.error.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(r.errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
            << c.name;
    }
}

TEST(CombinatorsTest, WhenAllWaitsForTheSlowest) {
    Subject<int> slow;
    Recorder<std::vector<int>> r;
    r.SubscribeTo(WhenAll(std::vector{slow.AsObservable().First(), Return(2)}));
    EXPECT_TRUE(r.values.empty());
    slow.OnNext(1);
    EXPECT_EQ(r.values, (std::vector<std::vector<int>>{{1, 2}}));
}

TEST(CombinatorsTest, MergeInterleavesAndEndsWithLastSource) {
    Subject<int> a, b;
    Recorder<int> r;
    r.SubscribeTo(Merge(a.AsObservable(), b.AsObservable()));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    EXPECT_EQ(r.completed, 0);
    b.OnCompleted();
    EXPECT_EQ(r.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.completed, 1);
}

TEST(CombinatorsTest, FirstErrorEndsTheJoinAndReleasesOtherSources) {
    Subject<int> a, b;
    Recorder<int> r;
    r.SubscribeTo(Merge(a.AsObservable(), b.AsObservable()));
    a.OnError(std::make_exception_ptr(std::runtime_error("a failed")));
    b.OnNext(1);
    EXPECT_EQ(r.errors, std::vector<std::string>{"a failed"});
    EXPECT_TRUE(r.values.empty());
    EXPECT_FALSE(b.HasObservers());
}

} // namespace
} // namespace platform::rx
