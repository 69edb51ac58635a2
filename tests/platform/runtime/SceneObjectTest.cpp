#include "LogCapture.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::runtime;
namespace rx = platform::rx;

namespace {

class Journal : public Component {
public:
    explicit Journal(std::vector<std::string>& lines, std::string label = "")
        : lines(lines), label(std::move(label)) {}

protected:
    void OnEnable() override { lines.push_back(label + "OnEnable"); }
    void OnDisable() override { lines.push_back(label + "OnDisable"); }
    void OnDestroy() override { lines.push_back(label + "OnDestroy"); }

private:
    std::vector<std::string>& lines;
    std::string label;
};

class Marker : public Component {};
class OtherMarker : public Component {};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

} // namespace

TEST(SceneObject, DestroyHappensAtTheEndOfTheFrameWithHooksAndDisposables) {
    std::vector<std::string> lines;
    Runtime runtime;
    SceneObject& parent = runtime.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    Journal& journal = child.AddComponent<Journal>(lines, "child.");
    parent.AddComponent<Journal>(lines, "parent.");
    int disposedByComponent = 0;
    int disposedByObject = 0;
    rx::Disposable([&] { ++disposedByComponent; }).AddTo(journal);
    rx::Disposable([&] { ++disposedByObject; }).AddTo(parent);
    Handle<SceneObject> parentHandle(parent);
    Handle<SceneObject> childHandle(child);
    Handle<Journal> journalHandle(journal);
    lines.clear();

    parent.Destroy();
    EXPECT_TRUE(parentHandle.IsPendingDestroy());
    EXPECT_TRUE(childHandle.IsPendingDestroy()) << "children are pending with their parent";
    EXPECT_TRUE(journal.IsPendingDestroy());
    EXPECT_TRUE(childHandle.IsAlive());
    EXPECT_TRUE(lines.empty()) << "no hook runs before the sweep";
    EXPECT_EQ(disposedByComponent, 0);

    runtime.Step(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                               "child.OnDestroy"}));
    EXPECT_EQ(disposedByComponent, 1);
    EXPECT_EQ(disposedByObject, 1);
    EXPECT_TRUE(parentHandle.IsDestroyed());
    EXPECT_TRUE(childHandle.IsDestroyed());
    EXPECT_TRUE(journalHandle.IsDestroyed());
    EXPECT_EQ(journalHandle.Get(), nullptr);
    EXPECT_EQ(runtime.Scenes().ActiveScene().RootCount(), 0u);
    EXPECT_FALSE(Handle<SceneObject>().IsDestroyed()) << "an empty handle is not a destroyed one";
}

TEST(SceneObject, DestroyingAComponentKeepsItsObject) {
    std::vector<std::string> lines;
    Runtime runtime;
    SceneObject& object = runtime.CreateObject("object");
    Journal& journal = object.AddComponent<Journal>(lines);
    object.AddComponent<Marker>();
    int disposed = 0;
    rx::Disposable([&] { ++disposed; }).AddTo(journal);
    journal.Destroy();
    runtime.Step(1);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(object.GetComponent<Journal>(), nullptr);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(SceneObject, ActivationPropagatesThroughTheHierarchy) {
    std::vector<std::string> lines;
    Runtime runtime;
    SceneObject& root = runtime.CreateObject("root");
    SceneObject& child = root.CreateChild("child");
    SceneObject& grandchild = child.CreateChild("grandchild");
    grandchild.AddComponent<Journal>(lines);
    lines.clear();

    child.SetActive(false);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(grandchild.ActiveSelf());
    root.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(grandchild.ActiveInHierarchy()) << "still under an inactive root";
    root.SetActive(true);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());
    EXPECT_EQ(lines, (std::vector<std::string>{"OnDisable", "OnEnable"}));

    Journal& journal = *grandchild.GetComponent<Journal>();
    journal.SetEnabled(false);
    journal.SetEnabled(false);
    EXPECT_FALSE(journal.IsActiveAndEnabled());
    EXPECT_EQ(lines.back(), "OnDisable");
    EXPECT_EQ(lines.size(), 3u);
}

TEST(SceneObject, ChildrenKeepOrderAndReparentingMovesThem) {
    Runtime runtime;
    SceneObject& canvas = runtime.CreateObject("canvas");
    SceneObject& a = canvas.CreateChild("a");
    SceneObject& b = canvas.CreateChild("b");
    SceneObject& c = canvas.CreateChild("c");
    a.SetAsLastSibling();
    EXPECT_EQ(canvas.GetChild(0).Name(), "b");
    EXPECT_EQ(canvas.GetChild(2).Name(), "a");
    c.SetSiblingIndex(0);
    EXPECT_EQ(canvas.GetChild(0).Name(), "c");
    EXPECT_EQ(b.GetSiblingIndex(), 1u);

    SceneObject& other = runtime.CreateObject("other");
    b.SetParent(&other);
    EXPECT_EQ(b.Parent(), &other);
    EXPECT_EQ(canvas.ChildCount(), 2u);
    EXPECT_EQ(other.FindChild("b"), &b);

    LogCapture log;
    canvas.SetParent(&canvas.GetChild(0));
    EXPECT_EQ(log.Count(LogLevel::Error, "SetParent refused"), 1);
    EXPECT_EQ(canvas.Parent(), nullptr);

    b.SetParent(nullptr);
    EXPECT_EQ(runtime.Scenes().ActiveScene().RootCount(), 3u);
    EXPECT_EQ(&runtime.Scenes().ActiveScene().GetRoot(2), &b);
}

TEST(SceneObject, TransformConvertsPointsBetweenLocalAndWorld) {
    Runtime runtime;
    SceneObject& parent = runtime.CreateObject("parent");
    parent.SetLocalPosition({100, 50});
    parent.SetLocalScale({2, 2});
    parent.SetLocalRotation(90);
    SceneObject& child = parent.CreateChild("child");
    child.SetLocalPosition({10, 0});

    // Scaled by 2, turned a quarter: local (10, 0) lands 20 units along the parent's y axis.
    ExpectNear(child.WorldPosition(), {100, 70});
    ExpectNear(child.TransformPoint({1, 0}), {100, 72});
    ExpectNear(child.InverseTransformPoint({100, 72}), {1, 0});
    ExpectNear(child.WorldScale(), {2, 2});

    parent.SetLocalPosition({0, 0});
    ExpectNear(child.WorldPosition(), {0, 20}); // moving the parent moves the cached child

    child.SetWorldPosition({5, 5});
    ExpectNear(child.WorldPosition(), {5, 5});

    SceneObject& other = runtime.CreateObject("other");
    other.SetLocalPosition({-30, 0});
    child.SetParent(&other, true);
    ExpectNear(child.WorldPosition(), {5, 5});
    EXPECT_NEAR(child.LocalRotation(), 90, 1e-3);
    ExpectNear(child.LocalScale(), {2, 2});
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {35, 5});
}

TEST(SceneObject, FindsComponentsAndTagsAmongActiveObjectsInStableOrder) {
    Runtime runtime;
    SceneObject& first = runtime.CreateObject("first");
    Marker& m1 = first.AddComponent<Marker>();
    SceneObject& nested = first.CreateChild("nested");
    Marker& m2 = nested.AddComponent<Marker>();
    nested.SetTag("MasterCanvas");
    SceneObject& hidden = runtime.CreateObject("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetTag("MasterCanvas");
    hidden.SetActive(false);
    SceneObject& disabled = runtime.CreateObject("disabled");
    disabled.AddComponent<Marker>().SetEnabled(false);
    SceneObject& survivor = runtime.CreateObject("survivor");
    Marker& m3 = survivor.AddComponent<Marker>();
    runtime.DontDestroyOnLoad(survivor);
    SceneObject& last = runtime.CreateObject("last");
    Marker& m4 = last.AddComponent<Marker>();
    SceneObject& doomed = runtime.CreateObject("doomed");
    doomed.AddComponent<Marker>();
    doomed.Destroy();

    auto& scenes = runtime.Scenes();
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&m1, &m2, &m4, &m3}));
    EXPECT_EQ(scenes.FindObjectOfType<OtherMarker>(), nullptr);
    EXPECT_EQ(scenes.FindWithTag("MasterCanvas"), &nested);
    EXPECT_EQ(scenes.FindObjectsWithTag("MasterCanvas").size(), 1u);
    EXPECT_EQ(first.GetComponentInChildren<Marker>(), &m1);
    EXPECT_EQ(nested.GetComponentInParent<Marker>(), &m2);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(hidden.GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(first.GetComponentsInChildren<Marker>().size(), 2u);
}

TEST(SceneObject, DestroyInsideOnDestroyIsSweptInTheSameFrame) {
    Runtime runtime;
    struct Chain : Component {
        Handle<SceneObject> next;
        void OnDestroy() override {
            if (next) {
                next->Destroy();
            }
        }
    };
    SceneObject& a = runtime.CreateObject("a");
    SceneObject& b = runtime.CreateObject("b");
    a.AddComponent<Chain>().next = b.GetHandle();
    Handle<SceneObject> bHandle(b);
    a.Destroy();
    runtime.Step(1);
    EXPECT_TRUE(bHandle.IsDestroyed());
}

TEST(SceneObject, FinishedSubscriptionsDoNotPileUpOnALongLivedComponent) {
    Runtime runtime;
    Marker& view = runtime.CreateObject("view").AddComponent<Marker>();
    std::vector<std::weak_ptr<int>> released;
    for (int i = 0; i < 1000; ++i) {
        auto resource = std::make_shared<int>(i);
        released.push_back(resource);
        // A one-shot stream that ended by itself: nothing to release, yet its handle holds the resource.
        rx::Disposable([resource] {}, [] { return true; }).AddTo(view);
    }
    int stillHeld = 0;
    for (auto& weak : released) {
        stillHeld += weak.expired() ? 0 : 1;
    }
    EXPECT_LT(stillHeld, 64);
}
