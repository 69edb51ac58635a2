// One frame of the runtime: 5,000 scene objects each with an updating component, and 500
// running tweens (endless yoyo, linked to their objects).
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::runtime;
using namespace platform::tween;

namespace {

// Gives each object work in every frame. Update writes phase and the position, while alpha is left
// to the tweens, so the two loads do not touch each other's values.
class Bobber : public Component {
public:
    float alpha = 0;

protected:
    void Update() override {
        phase += static_cast<float>(GetRuntime().DeltaTime());
        SceneObject& object = GetSceneObject();
        // Keeps x, which BuildWorld set for the cells, and replaces y with the accumulated time,
        // so the position changes whenever time advances.
        object.SetLocalPosition({object.LocalPosition().x, phase});
    }

private:
    float phase = 0;
};

// Objects come in panels of one parent and up to 49 children, and each carries a Bobber. The inner
// condition cuts the last panel short: 120 objects give panels of 50, 50 and 20.
std::unique_ptr<Runtime> BuildWorld(int objects, int tweens) {
    auto runtime = std::make_unique<Runtime>();
    std::vector<Bobber*> bobbers;
    const int perParent = 50;
    for (int p = 0; p * perParent < objects; ++p) {
        SceneObject& parent = runtime->CreateObject("panel");
        bobbers.push_back(&parent.AddComponent<Bobber>());
        for (int c = 1; c < perParent && p * perParent + c < objects; ++c) {
            SceneObject& child = parent.CreateChild("cell");
            child.SetLocalPosition({static_cast<float>(c), 0});
            bobbers.push_back(&child.AddComponent<Bobber>());
        }
    }
    for (int t = 0; t < tweens; ++t) {
        // Spreads the tweens evenly: with 5000 objects and 500 tweens, tween 3 takes bobber 30.
        // Multiplying before dividing keeps the index below the size. Tweens need at least one
        // object.
        Bobber* target = bobbers[static_cast<size_t>(t) * bobbers.size() / static_cast<size_t>(tweens)];
        // The lambdas hold a raw pointer and the loops have no end, so a tween must not outlive
        // its Bobber.
        Tweens::To([target] { return target->alpha; }, [target](float a) { target->alpha = a; }, 1.0f, 1.0f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetLink(target->GetSceneObject());
    }
    runtime->Step(1); // Start everything once
    return runtime;
}

// Building the world and its first step happen before the loop, so only settled frames are timed.
void RunFrames(benchmark::State& state, int objects, int tweens) {
    auto runtime = BuildWorld(objects, tweens);
    for (auto _ : state) {
        runtime->Step(1);
    }
    state.counters["objects"] = objects;
    state.counters["tweens"] = tweens;
}

void BM_Frame(benchmark::State& state) {
    RunFrames(state, 5000, 500);
}
void BM_FrameComponentsOnly(benchmark::State& state) {
    RunFrames(state, 5000, 0);
}
// 500 objects are the fewest that give each tween its own target; their updates are still part of
// the time.
void BM_FrameTweensOnly(benchmark::State& state) {
    RunFrames(state, 500, 500);
}

} // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameComponentsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTweensOnly)->Unit(benchmark::kMicrosecond);
