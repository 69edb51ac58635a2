#include "LogCapture.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace platform::runtime;

namespace {

class Counter : public Component {
public:
    explicit Counter(int& destroyed) : destroyed(destroyed) {}

protected:
    void OnDestroy() override { ++destroyed; }

private:
    int& destroyed;
};

struct SceneFixture : ::testing::Test {
    int destroyed = 0; // before the runtime: its teardown still counts
    Runtime runtime;

    void SetUp() override {
        runtime.Scenes().RegisterScene("LoginScene", [this](Scene& scene) {
            scene.CreateObject("LoginRoot").AddComponent<Counter>(destroyed);
        });
        runtime.Scenes().RegisterScene("HomeScene", [this](Scene& scene) {
            SceneObject& root = scene.CreateObject("HomeRoot");
            root.CreateChild("Panel").AddComponent<Counter>(destroyed);
        });
    }
};

} // namespace

TEST_F(SceneFixture, LoadSpreadsOverFramesWithProgressThenReplacesTheScene) {
    SceneObject& old = runtime.CreateObject("boot");
    old.AddComponent<Counter>(destroyed);
    Handle<SceneObject> oldHandle(old);
    std::vector<float> progress;
    int loadedCallbacks = 0;
    runtime.Scenes().AddSceneLoadedCallback([&](Scene& scene) {
        ++loadedCallbacks;
        EXPECT_EQ(scene.Name(), "HomeScene");
    });
    auto load = runtime.Scenes().LoadSceneAsync("HomeScene");
    load->OnProgress([&](float value) { progress.push_back(value); });
    bool completed = false;
    load->OnCompleted([&] { completed = true; });

    runtime.Step(SceneManager::LOAD_FRAMES);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(oldHandle.IsAlive()) << "the old scene stays until the switch";
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "");
    runtime.Step(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_TRUE(completed);
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "HomeScene");
    EXPECT_TRUE(oldHandle.IsDestroyed());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(loadedCallbacks, 1);
    ASSERT_EQ(runtime.Scenes().ActiveScene().RootCount(), 1u);
    EXPECT_EQ(runtime.Scenes().ActiveScene().GetRoot(0).Name(), "HomeRoot");
    bool lateCallback = false;
    load->OnCompleted([&] { lateCallback = true; });
    EXPECT_TRUE(lateCallback) << "a callback added after completion runs at once";
}

TEST_F(SceneFixture, SurvivorsOutliveSceneChangesAndTheRestIsDestroyed) {
    SceneObject& loader = runtime.CreateObject("(PersistentSingleton) SceneLoaderWithSplash");
    SceneObject& part = loader.CreateChild("ProgressBar");
    runtime.DontDestroyOnLoad(part); // moves the whole root
    Handle<SceneObject> loaderHandle(loader);

    runtime.Scenes().LoadSceneAsync("LoginScene");
    EXPECT_TRUE(runtime.PumpUntilIdle(20));
    runtime.Scenes().LoadSceneAsync("HomeScene");
    EXPECT_TRUE(runtime.PumpUntilIdle(20));

    EXPECT_TRUE(loaderHandle.IsAlive());
    EXPECT_EQ(&loader.GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_EQ(&part.GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_EQ(destroyed, 1) << "the login scene's object went with it";
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "HomeScene");
}

TEST_F(SceneFixture, LoadsAskedTogetherRunOneAfterTheOther) {
    auto first = runtime.Scenes().LoadSceneAsync("LoginScene");
    auto second = runtime.Scenes().LoadSceneAsync("HomeScene");
    std::vector<std::string> order;
    first->OnCompleted([&] { order.push_back(runtime.Scenes().ActiveSceneName()); });
    second->OnCompleted([&] { order.push_back(runtime.Scenes().ActiveSceneName()); });
    EXPECT_TRUE(runtime.PumpUntilIdle(20));
    EXPECT_EQ(order, (std::vector<std::string>{"LoginScene", "HomeScene"}));
}

TEST_F(SceneFixture, UnknownSceneIsLoggedAndChangesNothing) {
    LogCapture log;
    SceneObject& kept = runtime.CreateObject("kept");
    auto load = runtime.Scenes().LoadSceneAsync("NoSuchScene");
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchScene"), 1);
    runtime.Step(5);
    EXPECT_TRUE(Handle<SceneObject>(kept).IsAlive());
}

TEST_F(SceneFixture, ThrowingBuilderIsLoggedAndTheLoadStillCompletes) {
    LogCapture log;
    runtime.Scenes().RegisterScene("Broken", [](Scene& scene) {
        scene.CreateObject("half");
        throw std::runtime_error("template missing");
    });
    auto load = runtime.Scenes().LoadSceneAsync("Broken");
    runtime.PumpUntilIdle(20);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "Broken");
    EXPECT_EQ(log.Count(LogLevel::Error, "template missing"), 1);
}
