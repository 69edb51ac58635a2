/*
 * Compares three ways to reach a single shared object: a component that can outlive scenes, a
 * component tied to the active scene, and a plain object outside the scene system. The fixture
 * registers scenes holding one or two of the components; the tests load them and look at what
 * Instance() returns. A component already in the scene is preferred to a new one, and the scene it
 * lives in decides whether it survives the next load. The plain object is tested without a
 * runtime, by racing threads.
 */
#include "FoundationFixture.h"

#include "foundation/providers/PersistentSingleton.h"
#include "foundation/providers/SceneSingleton.h"
#include "foundation/providers/Singleton.h"

#include <atomic>
#include <thread>

using platform::runtime::LogLevel;
using platform::runtime::Scene;

namespace {

struct KeptManager : foundation::PersistentSingleton<KeptManager> {
    int awakeCount = 0;

protected:
    void Awake() override {
        // The override replaces the base version, so the base work has to be called explicitly.
        PersistentSingleton::Awake();
        ++awakeCount;
    }
};

struct PanelSingleton : foundation::SceneSingleton<PanelSingleton> {
    // Filled in by the scene builders below, which lets a test tell whose component Instance()
    // found.
    std::string sceneName;
};

// Atomic because the constructor runs on whichever of the racing threads gets there first.
std::atomic<int> plainConstructions{0};
struct PlainObject : foundation::Singleton<PlainObject> {
    PlainObject() { ++plainConstructions; }
};

class SingletonsTest : public RuntimeFixture {
protected:
    SingletonsTest() {
        // Each scene holds its own PanelSingleton, and SceneB a KeptManager of its own.
        runtime.Scenes().RegisterScene("PanelA", [](Scene& scene) {
            scene.CreateObject("Panel").AddComponent<PanelSingleton>().sceneName = "PanelA";
        });
        runtime.Scenes().RegisterScene("PanelB", [](Scene& scene) {
            scene.CreateObject("Panel").AddComponent<PanelSingleton>().sceneName = "PanelB";
        });
        runtime.Scenes().RegisterScene("WithManager", [](Scene& scene) {
            scene.CreateObject("Manager").AddComponent<KeptManager>();
        });
        runtime.Scenes().RegisterScene("TwoPanels", [](Scene& scene) {
            scene.CreateObject("One").AddComponent<PanelSingleton>().sceneName = "one";
            scene.CreateObject("Two").AddComponent<PanelSingleton>().sceneName = "two";
        });
        runtime.Scenes().RegisterScene("TwoManagers", [](Scene& scene) {
            scene.CreateObject("One").AddComponent<KeptManager>();
            scene.CreateObject("Two").AddComponent<KeptManager>();
        });
    }
};

} // namespace

TEST_F(SingletonsTest, PersistentSingletonCreatedOnDemandSurvivesASceneLoad) {
    LoadScene("SceneA");
    KeptManager& made = KeptManager::Instance();
    EXPECT_EQ(made.awakeCount, 1);
    EXPECT_EQ(made.GetSceneObject().Name(), "(PersistentSingleton) KeptManager");
    // Being placed in the persistent scene, not in SceneA, is what carries the object through the
    // next load.
    EXPECT_EQ(&made.GetSceneObject().GetScene(), &runtime.Scenes().PersistentScene());

    LoadScene("SceneB");
    EXPECT_EQ(&KeptManager::Instance(), &made);
    EXPECT_EQ(runtime.Scenes().FindObjectsOfType<KeptManager>().size(), 1u);
}

TEST_F(SingletonsTest, PersistentSingletonFoundInASceneLivesWithThatScene) {
    LoadScene("WithManager");
    KeptManager& found = KeptManager::Instance();
    EXPECT_EQ(found.GetSceneObject().Name(), "Manager");
    // A component found in a scene is used where it is and not moved to the persistent scene.
    EXPECT_EQ(&found.GetSceneObject().GetScene(), &runtime.Scenes().ActiveScene());

    // This load ends the scene that owns `found`, so that reference must not be used from here on.
    LoadScene("SceneA");
    KeptManager& next = KeptManager::Instance();
    EXPECT_EQ(next.GetSceneObject().Name(), "(PersistentSingleton) KeptManager");
}

TEST_F(SingletonsTest, SceneSingletonAfterASceneChangeFindsTheNewScenesComponent) {
    LoadScene("PanelA");
    EXPECT_EQ(PanelSingleton::Instance().sceneName, "PanelA");
    LoadScene("PanelB");
    // A result cached across the load would still point to the component of PanelA.
    EXPECT_EQ(PanelSingleton::Instance().sceneName, "PanelB");

    // Created on demand: goes with its scene, not kept.
    LoadScene("SceneA");
    PanelSingleton& made = PanelSingleton::Instance();
    EXPECT_EQ(made.GetSceneObject().Name(), "(SceneSingleton) PanelSingleton");
    EXPECT_EQ(&made.GetSceneObject().GetScene(), &runtime.Scenes().ActiveScene());
    LoadScene("PanelA");
    EXPECT_EQ(PanelSingleton::Instance().sceneName, "PanelA");
    EXPECT_EQ(runtime.Scenes().FindObjectsOfType<PanelSingleton>().size(), 1u);
}

TEST_F(SingletonsTest, TwoActiveComponentsGiveTheWarningAndTheFirstWithoutCreatingAThird) {
    struct Case {
        const char* scene;
        const char* warning;
        // The two singletons are unrelated types, so each case wraps its calls in functions
        // returning a common base pointer, and one loop can check both.
        std::function<platform::runtime::Component*()> instance;
        std::function<size_t()> count;
    };
    // Compared in full together with the prefix of the case, so spacing and spelling must match
    // the logged text character for character.
    const std::string text =
        " Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.";
    std::vector<Case> cases = {
        {"TwoPanels", "[SceneSingleton]", [] { return &PanelSingleton::Instance(); },
         [this] { return runtime.Scenes().FindObjectsOfType<PanelSingleton>().size(); }},
        {"TwoManagers", "[PersistentSingleton]", [] { return &KeptManager::Instance(); },
         [this] { return runtime.Scenes().FindObjectsOfType<KeptManager>().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadScene(c.scene);
        // Opened after the load, so that it records the call to Instance() and not the building of
        // the scene.
        LogCapture log;
        platform::runtime::Component* got = c.instance();
        EXPECT_EQ(got->GetSceneObject().Name(), "One");
        EXPECT_TRUE(log.HasExactly(c.warning + text, LogLevel::Warning));
        // Still two: the surplus component is reported but not removed.
        EXPECT_EQ(c.count(), 2u);
    }
}

TEST(SingletonTest, OneInstanceCreatedOnFirstUseEvenWhenThreadsRace) {
    // Holds only while nothing earlier in the process has used PlainObject, as this counter is not
    // reset between tests.
    EXPECT_EQ(plainConstructions.load(), 0);
    std::vector<std::thread> threads;
    std::vector<PlainObject*> seen(8);
    for (size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own element of a vector that no longer grows, so no lock is
        // needed. The index is captured by value because the loop changes it while threads run.
        threads.emplace_back([&, i] { seen[i] = &PlainObject::Instance(); });
    }
    for (auto& thread : threads) {
        // Joining comes before reading: only then are the writes to `seen` complete and visible
        // here.
        thread.join();
    }
    for (PlainObject* object : seen) {
        EXPECT_EQ(object, seen.front());
    }
    EXPECT_EQ(plainConstructions.load(), 1);
}
