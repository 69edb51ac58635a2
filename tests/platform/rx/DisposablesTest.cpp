/*
 * Checks who ends a subscription and when: a component's destructor, a CompositeDisposable, a
 * SerialDisposable or a direct Dispose. Most cases hand over an action that bumps a counter and
 * compare the counter between steps, so an action that runs twice shows up as clearly as one that
 * never runs.
 */
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Factories.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::rx {
namespace {

// Stands for a runtime component: disposes what it was given when its object goes.
struct FakeComponent {
    std::vector<Disposable> held;
    void AddDisposable(Disposable d) { held.push_back(d); }
    ~FakeComponent() {
        for (auto& d : held) {
            d.Dispose();
        }
    }
};

TEST(DisposablesTest, AddToComponentEndsSubscriptionWithIt) {
    Subject<int> subject;
    int got = 0;
    {
        FakeComponent component;
        subject.Subscribe([&](int v) { got += v; }).AddTo(component);
        subject.OnNext(1);
    }
    subject.OnNext(10);
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(DisposablesTest, CompositeDisposesAllAndLateAddsAtOnce) {
    CompositeDisposable composite;
    int disposed = 0;
    Disposable(([&] { ++disposed; })).AddTo(composite);
    composite.Add(Disposable([&] { ++disposed; }));
    // Clear disposes what is held but leaves the composite open, so the next Add is kept until
    // Dispose. After Dispose an Add runs the action at once: the counter goes 2, 3, 4.
    composite.Clear();
    EXPECT_EQ(disposed, 2);
    EXPECT_FALSE(composite.IsDisposed());
    composite.Add(Disposable([&] { ++disposed; }));
    composite.AsDisposable().Dispose();
    EXPECT_EQ(disposed, 3);
    Disposable late([&] { ++disposed; });
    composite.Add(late);
    EXPECT_EQ(disposed, 4);
    EXPECT_TRUE(late.IsDisposed());
}

TEST(DisposablesTest, CompositeDropsFinishedOneShotSubscriptions) {
    CompositeDisposable composite;
    Subject<int> live;
    live.Subscribe([](int) {}).AddTo(composite);
    for (int i = 0; i < 1000; ++i) {
        // Return completes inside Subscribe, so AddTo receives a subscription that is already
        // over. Without pruning the count would reach 1001; the bound of 40 leaves room for
        // pruning in batches.
        Return(i).Subscribe([](int) {}).AddTo(composite);
    }
    EXPECT_LT(composite.Count(), 40u);
    composite.Dispose();
    EXPECT_FALSE(live.HasObservers()); // the live one was kept until the end
}

TEST(DisposablesTest, SerialReplacesAndDisposes) {
    SerialDisposable serial;
    int first = 0, second = 0, late = 0;
    serial.Set(Disposable([&] { ++first; }));
    serial.Set(Disposable([&] { ++second; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    serial.Dispose();
    EXPECT_EQ(second, 1);
    serial.Set(Disposable([&] { ++late; }));
    EXPECT_EQ(late, 1);
}

TEST(DisposablesTest, DisposeRunsOnceAcrossCopies) {
    int runs = 0;
    Disposable a([&] { ++runs; });
    Disposable b = a;
    a.Dispose();
    b.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(b.IsDisposed());
    // A default-constructed Disposable has nothing to run and counts as disposed.
    EXPECT_TRUE(Disposable().IsDisposed());
}

} // namespace
} // namespace platform::rx
