/*
 * Checks the operators that map, filter, shorten, chain or recover a stream, mostly through what a
 * Recorder receives. Tables cover cold streams that run to their end inside Subscribe; Subjects
 * are used where the moment of an event matters, such as a dispose between two values. Nothing
 * here needs a scheduler, since delivery happens within the Subscribe or OnNext call. HasObservers
 * tells whether an operator has let go of its source.
 */
#include "platform/rx/Factories.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

#include "Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace platform::rx {
namespace {

using testing::ErrorLogCapture;
using testing::Recorder;

// Makes a cold stream: a subscription receives the whole list and then completion before Subscribe
// returns. The list is captured by value, so it outlives the caller's argument. The loop does not
// look at whether the observer is already finished; with Take(2) it still pushes all four values,
// and the operator has to ignore the rest.
Observable<int> Values(std::vector<int> values) {
    return Create<int>([values](const Observer<int>& o) {
        for (int v : values) {
            o.OnNext(v);
        }
        o.OnCompleted();
        return Disposable();
    });
}

TEST(OperatorsTest, ShapesOfSingleSourceOperators) {
    struct Case {
        const char* name;
        // Receives the 1, 2, 2, 3 source; rows that need another source ignore the argument.
        std::function<Observable<int>(Observable<int>)> apply;
        std::vector<int> expected;
        std::string error; // empty: completes
    };
    // An error replaces completion but does not take back values already sent. In "Select throws"
    // the 1 passes before the 2 throws, and in "DoOnCompleted throws" all four values arrive and
    // only the ending turns into "end". Take 0 completes without a value, whereas First on an
    // empty stream is an error.
    const Case cases[] = {
        {"Select", [](auto s) { return s.Select([](int v) { return v * 10; }); }, {10, 20, 20, 30}, ""},
        {"Where", [](auto s) { return s.Where([](int v) { return v != 2; }); }, {1, 3}, ""},
        {"Take 2", [](auto s) { return s.Take(2); }, {1, 2}, ""},
        {"Take 0", [](auto s) { return s.Take(0); }, {}, ""},
        {"Skip 2", [](auto s) { return s.Skip(2); }, {2, 3}, ""},
        {"First", [](auto s) { return s.First(); }, {1}, ""},
        {"First of empty",
         [](auto) { return Empty<int>().First(); },
         {},
         "First: the stream completed without a value"},
        {"DistinctUntilChanged", [](auto s) { return s.DistinctUntilChanged(); }, {1, 2, 3}, ""},
        {"Select throws",
         [](auto s) { return s.Select([](int v) { return v < 2 ? v : throw std::runtime_error("bad"); }); },
         {1},
         "bad"},
        {"Where throws",
         [](auto s) { return s.Where([](int) -> bool { throw std::runtime_error("pred"); }); },
         {},
         "pred"},
        {"Do throws", [](auto s) { return s.Do([](int) { throw std::runtime_error("do"); }); }, {}, "do"},
        {"DoOnCompleted throws",
         [](auto s) { return s.DoOnCompleted([] { throw std::runtime_error("end"); }); },
         {1, 2, 2, 3},
         "end"},
        {"Catch switches to fallback",
         [](auto) {
             // The handler's stream takes the place of the failed one, so the subscriber sees 7
             // and a normal completion and never hears of "x".
             return Throw<int>(std::runtime_error("x")).Catch([](std::exception_ptr) { return Return(7); });
         },
         {7},
         ""},
        {"Catch handler throws",
         [](auto) {
             // The error that arrives is the handler's own, not the "x" it was called for. The
             // return type is spelled out because a body that only throws would be deduced as
             // void.
             return Throw<int>(std::runtime_error("x")).Catch([](std::exception_ptr) -> Observable<int> {
                 throw std::runtime_error("handler");
             });
         },
         {},
         "handler"},
        {"Defer", [](auto s) { return Defer<int>([s] { return s.Take(1); }); }, {1}, ""},
        {"unset stream", [](auto) { return Observable<int>(); }, {}, "subscribed to an unset Observable"},
    };
    for (const Case& c : cases) {
        Recorder<int> r;
        r.SubscribeTo(c.apply(Values({1, 2, 2, 3})));
        EXPECT_EQ(r.values, c.expected) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(r.completed, 1) << c.name;
            EXPECT_TRUE(r.errors.empty()) << c.name;
        } else {
            EXPECT_EQ(r.completed, 0) << c.name;
            EXPECT_EQ(r.errors, std::vector<std::string>{c.error}) << c.name;
        }
    }
}

TEST(OperatorsTest, ErrorWithoutHandlerIsLogged) {
    // The capture must be in place before the failing subscriptions, as both errors are reported
    // while Subscribe runs. They cover two routes to the log: an error sent by the source, and an
    // exception thrown by the subscriber's own onNext.
    ErrorLogCapture log;
    Throw<int>(std::runtime_error("nobody listens")).Subscribe([](int) {});
    Return(1).Subscribe([](int) { throw std::runtime_error("thrown in onNext"); });
    auto lines = log.Lines();
    // An ASSERT, since the checks below index into lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("nobody listens"), std::string::npos);
    EXPECT_NE(lines[1].find("thrown in onNext"), std::string::npos);
}

TEST(OperatorsTest, ThrowingOnNextGoesToOwnErrorHandlerAndEndsSubscription) {
    Subject<int> subject;
    std::vector<int> got;
    std::string error;
    // The exception does not escape to the caller of OnNext. It goes to the error handler of the
    // same subscription, which is then over: the 2 is not delivered and the subject has no
    // observer left.
    subject.Subscribe(
        [&](int v) {
            got.push_back(v);
            throw std::runtime_error("boom");
        },
        [&](std::exception_ptr e) { error = ErrorMessage(e); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_EQ(error, "boom");
    EXPECT_FALSE(subject.HasObservers());
}

TEST(OperatorsTest, SelectManyChainsOneValueStreams) {
    Recorder<std::string> r;
    r.SubscribeTo(Return(2).SelectMany([](int v) { return Return(v * 3); }).SelectMany([](int v) {
        return Return(std::to_string(v));
    }));
    EXPECT_EQ(r.values, std::vector<std::string>{"6"});
    EXPECT_EQ(r.completed, 1);
}

TEST(OperatorsTest, SelectManyPropagatesErrors) {
    struct Case {
        const char* name;
        Observable<int> stream;
    };
    // The failure comes from the inner stream, the selector or the outer stream, with the same
    // text each time so that one set of checks fits all. In each case the step chained behind must
    // not run.
    const Case cases[] = {
        {"inner fails", Return(1).SelectMany([](int) { return Throw<int>(std::runtime_error("inner")); })},
        {"selector throws",
         Return(1).SelectMany([](int) -> Observable<int> { throw std::runtime_error("inner"); })},
        {"outer fails", Throw<int>(std::runtime_error("inner")).SelectMany([](int v) { return Return(v); })},
    };
    for (const Case& c : cases) {
        Recorder<int> r;
        int laterSteps = 0;
        r.SubscribeTo(c.stream.SelectMany([&](int v) {
            ++laterSteps;
            return Return(v);
        }));
        EXPECT_EQ(r.errors, std::vector<std::string>{"inner"}) << c.name;
        EXPECT_TRUE(r.values.empty()) << c.name;
        EXPECT_EQ(laterSteps, 0) << c.name;
    }
}

TEST(OperatorsTest, SelectManyWaitsForAllInnersAndDisposeStopsThem) {
    Subject<int> outer;
    Subject<int> innerA, innerB;
    Recorder<int> r;
    auto subscription = r.SubscribeTo(
        outer.AsObservable().SelectMany([&](int v) { return (v == 0 ? innerA : innerB).AsObservable(); }));
    outer.OnNext(0);
    outer.OnNext(1);
    // Values pass through in the order they arrive, not in the order the inner streams were
    // opened, hence 20 before 10.
    innerB.OnNext(20);
    innerA.OnNext(10);
    outer.OnCompleted();
    innerA.OnCompleted();
    // The outer stream and innerA have completed, but the result stays open as long as one inner
    // stream is running. Disposing it must then reach innerB as well.
    EXPECT_EQ(r.completed, 0); // innerB still runs
    subscription.Dispose();
    innerB.OnNext(21);
    EXPECT_EQ(r.values, (std::vector<int>{20, 10}));
    EXPECT_FALSE(innerB.HasObservers());
}

TEST(OperatorsTest, ContinueWithUsesLastValueAfterCompletion) {
    Subject<int> source;
    Recorder<std::string> r;
    r.SubscribeTo(
        source.AsObservable().ContinueWith([](int v) { return Return("got " + std::to_string(v)); }));
    // Values are only remembered while the source runs. The selector is called at completion with
    // the last one, so 1 leaves no trace.
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_TRUE(r.values.empty());
    source.OnCompleted();
    EXPECT_EQ(r.values, std::vector<std::string>{"got 2"});
    EXPECT_EQ(r.completed, 1);

    // With no last value to pass on, the result simply completes, unlike First, which reports an
    // error for an empty source.
    Recorder<int> empty;
    empty.SubscribeTo(Empty<int>().ContinueWith([](int v) { return Return(v); }));
    EXPECT_EQ(empty.completed, 1);
}

TEST(OperatorsTest, FinallyRunsOnceOnEveryWayOfEnding) {
    struct Case {
        const char* name;
        std::function<void(Subject<int>&, Disposable&)> end;
    };
    const Case cases[] = {
        {"completed", [](Subject<int>& s, Disposable&) { s.OnCompleted(); }},
        {"failed",
         [](Subject<int>& s, Disposable&) { s.OnError(std::make_exception_ptr(std::runtime_error("x"))); }},
        {"disposed", [](Subject<int>&, Disposable& d) { d.Dispose(); }},
    };
    for (const Case& c : cases) {
        Subject<int> subject;
        int runs = 0;
        Disposable d =
            subject.AsObservable().Finally([&] { ++runs; }).Subscribe([](int) {}, [](std::exception_ptr) {});
        EXPECT_EQ(runs, 0) << c.name;
        c.end(subject, d);
        // A second ending on top of the first: the stream has already completed, failed or been
        // disposed. The action must not run again.
        d.Dispose();
        EXPECT_EQ(runs, 1) << c.name;
    }
    int syncRuns = 0;
    // This source completes before Subscribe has returned its Disposable, and the action must
    // still run exactly once.
    Return(1).Finally([&] { ++syncRuns; }).Subscribe();
    EXPECT_EQ(syncRuns, 1);
}

TEST(OperatorsTest, DisposeStopsDeliveryAndFirstReleasesSource) {
    Subject<int> subject;
    Recorder<int> r;
    auto d = r.SubscribeTo(subject.AsObservable().Select([](int v) { return v + 1; }));
    subject.OnNext(1);
    d.Dispose();
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(r.values, std::vector<int>{2});
    EXPECT_EQ(r.completed, 0);
    EXPECT_TRUE(d.IsDisposed());

    // The subject completed above, so First gets a completion without a value and turns it into an
    // error.
    Recorder<int> first;
    first.SubscribeTo(subject.AsObservable().First()); // completed subject: no value
    EXPECT_EQ(first.errors.size(), 1u);

    Subject<int> live;
    Recorder<int> once;
    once.SubscribeTo(live.AsObservable().First());
    live.OnNext(4);
    EXPECT_FALSE(live.HasObservers()); // taking the value let go of the source
    EXPECT_EQ(once.values, std::vector<int>{4});
}

} // namespace
} // namespace platform::rx
