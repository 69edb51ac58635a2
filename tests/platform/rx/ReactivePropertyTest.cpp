/*
 * Checks what a subscriber of a ReactiveProperty or a Subject receives on subscribing and
 * afterwards, and whether a chain of operators is freed with its source. A property starts with
 * its current value and then reports changes; a Subject replays only its ending, not earlier
 * values. Two tests act from inside a callback, where delivery to the other subscribers is still
 * under way. The last test counts the owners of a shared token to find parts that stay alive.
 */
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include "platform/rx/Combinators.h"

#include "ManualScheduler.h"
#include "Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace platform::rx {
namespace {

using testing::Recorder;

TEST(ReactivePropertyTest, SubscriberGetsCurrentValueThenOnlyChanges) {
    struct Case {
        const char* name;
        std::vector<int> sets;
        std::vector<int> expected; // includes the value given at subscription
    };
    // A set is compared with the current value only, not with everything seen so far. From 5, the
    // sets 6, 6, 5, 5 notify for the first 6 and the first 5, which gives 5, 6, 5.
    const Case cases[] = {
        {"no sets", {}, {5}},
        {"equal value notifies nobody", {5, 5}, {5}},
        {"changes", {6, 7}, {5, 6, 7}},
        {"back and forth", {6, 6, 5, 5}, {5, 6, 5}},
    };
    for (const Case& c : cases) {
        ReactiveProperty<int> property(5);
        Recorder<int> recorder;
        auto subscription = recorder.SubscribeTo(property.AsObservable());
        for (int v : c.sets) {
            property.SetValue(v);
        }
        EXPECT_EQ(recorder.values, c.expected) << c.name;
        EXPECT_EQ(property.Value(), c.sets.empty() ? 5 : c.sets.back()) << c.name;
    }
}

TEST(ReactivePropertyTest, ForceNotifySendsEqualValue) {
    ReactiveProperty<std::string> property("a");
    Recorder<std::string> recorder;
    auto subscription = recorder.SubscribeTo(property.AsObservable());
    // The first "a" comes from subscribing and the second from the forced set; the plain SetValue
    // after it adds none.
    property.SetValueAndForceNotify("a");
    property.SetValue("a");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"a", "a"}));
}

TEST(ReactivePropertyTest, ReadOnlyViewAndTypesWithoutEquality) {
    // Without operator== the property must still compile. One call comes from subscribing and one
    // from the set, although n stays 0.
    struct NoEquality {
        int n = 0;
    };
    ReactiveProperty<NoEquality> property;
    const IReadOnlyReactiveProperty<NoEquality>& view = property;
    int calls = 0;
    auto subscription = view.Subscribe([&](const NoEquality&) { ++calls; });
    property.SetValue(NoEquality{0}); // cannot compare: always a change
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(view.Value().n, 0);
}

TEST(ReactivePropertyTest, SetInsideCallbackLeavesEverySubscriberOnNewestValue) {
    ReactiveProperty<int> property(0);
    std::vector<int> first, second;
    auto a = property.Subscribe([&](int v) {
        first.push_back(v);
        if (v == 1) {
            // Runs while the 1 is still being delivered, before the second subscriber has had its
            // turn. If that delivery simply carried on, the second could get 2 and then the stale
            // 1. Only the last value is checked, so whether it sees the 1 at all is left open.
            property.SetValue(2);
        }
    });
    auto b = property.Subscribe([&](int v) { second.push_back(v); });
    property.SetValue(1);
    EXPECT_EQ(first.back(), 2);
    EXPECT_EQ(second.back(), 2);
}

TEST(SubjectTest, DeliversOnlyToPresentSubscribersAndReplaysTerminal) {
    Subject<int> subject;
    Recorder<int> early, late;
    subject.OnNext(1); // nobody listens
    auto e = early.SubscribeTo(subject.AsObservable());
    subject.OnNext(2);
    subject.OnCompleted();
    subject.OnNext(3);
    auto l = late.SubscribeTo(subject.AsObservable());
    EXPECT_EQ(early.values, (std::vector<int>{2}));
    EXPECT_EQ(early.completed, 1);
    EXPECT_TRUE(late.values.empty());
    EXPECT_EQ(late.completed, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, DisposeInsideCallbackStopsOnlyThatSubscriber) {
    Subject<int> subject;
    std::vector<int> got, other;
    // Declared before Subscribe so that the callback can refer to it. This relies on the subject
    // not emitting during Subscribe, when self would still be the empty Disposable.
    Disposable self;
    self = subject.Subscribe([&](int v) {
        got.push_back(v);
        self.Dispose();
    });
    auto keep = subject.Subscribe([&](int v) { other.push_back(v); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(got, (std::vector<int>{1}));
    EXPECT_EQ(other, (std::vector<int>{1, 2}));
}

TEST(SubjectTest, DestroyingSourceReleasesSubscriberChain) {
    using Chain = std::function<Observable<int>(Observable<int>, std::shared_ptr<int>)>;
    // Each row stores the token inside the callbacks of its operators, so the token's owner count
    // reveals any part of the chain still alive. The row that selects the source itself is the
    // hardest: its callback holds the very stream it is subscribed to.
    const std::pair<const char*, Chain> chains[] = {
        {"Select/Where",
         [](auto s, auto t) {
             return s.Select([t](int v) { return v + *t; }).Where([t](int) { return true; });
         }},
        {"SelectMany", [](auto s, auto t) { return s.SelectMany([t](int v) { return Return(v); }); }},
        {"SelectMany into the source",
         [](auto s, auto t) { return s.SelectMany([s, t](int) { return s; }); }},
        {"CombineLatest",
         [](auto s, auto t) { return CombineLatest(s, s, [t](int a, int b) { return a + b; }); }},
        {"Merge/Zip",
         [](auto s, auto t) {
             return Merge(s, Zip(std::vector{s, s}).Select([t](auto v) { return v[0]; }));
         }},
        {"Catch", [](auto s, auto t) { return s.Catch([t](std::exception_ptr) { return Return(0); }); }},
        {"ContinueWith", [](auto s, auto t) { return s.ContinueWith([t](int v) { return Return(v); }); }},
        {"Finally", [](auto s, auto t) { return s.Finally([t] {}); }},
        {"ObserveOnMainThread", [](auto s, auto t) { return s.ObserveOnMainThread().Do([t](int) {}); }},
    };
    for (const auto& [name, chain] : chains) {
        testing::ManualScheduler scheduler;
        auto token = std::make_shared<int>(0);
        // Lives outside the block, so the handle is still held when the subject goes. Holding it
        // must not keep the chain alive.
        Disposable subscription;
        {
            Subject<int> subject;
            subscription = chain(subject.AsObservable(), token).Subscribe([token](int) {});
            subject.OnNext(1);
            // Drains the value that ObserveOnMainThread has posted; a function left in the queue
            // could still own part of the chain.
            scheduler.Frame();
            // Proves that the chain really holds the token, so that the count of 1 below means it
            // was released.
            EXPECT_GT(token.use_count(), 1) << name;
        }
        // Nothing in the chain may keep itself alive once its source is gone.
        EXPECT_EQ(token.use_count(), 1) << name;
        EXPECT_TRUE(subscription.IsDisposed()) << name;
    }
}

} // namespace
} // namespace platform::rx
