/*
 * Plays a figure's animation and decides when its pose reaches the screen. Update advances the
 * animation state every frame, but painting and bounds read a separate copy, shownPose, which
 * AskRedraw alone replaces while raising the version. Setting a figure or an animation goes
 * through AskRedraw at once; Update does so only when a changed pose has waited long enough and
 * can be seen. Whatever may start or end a one-shot is followed by RefreshBusy.
 */
#include "platform/skeleton/SkeletonFigure.h"

#include "platform/render/Painter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/FigurePainter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIVersion.h"

namespace platform::skeleton {

bool SkeletonFigure::Load(const std::string& path) {
    std::shared_ptr<const FigureData> figure = FigureLoader::LoadFile(path);
    if (!figure) return false;
    SetFigure(std::move(figure));
    return true;
}

void SkeletonFigure::SetFigure(std::shared_ptr<const FigureData> figure) {
    if (!figure) {
        runtime::Log::Error("Figure not set on " + GetSceneObject().Name() + ": no figure data");
        return;
    }
    // Without data the function has already returned, so the old figure stays. The new state
    // starts without the completion handler, which is therefore attached again below.
    state.emplace(std::move(figure));
    kept.Clear();
    state->onComplete = [this](const TrackCompletion& completion) { completed.OnNext(completion); };
    AskRedraw();
    RefreshBusy(IsActiveAndEnabled());
}

const FigureData* SkeletonFigure::Figure() const { return state ? &state->Figure() : nullptr; }

bool SkeletonFigure::SetAnimation(int track, const std::string& name, bool loop) {
    if (!state) {
        runtime::Log::Error("Animation \"" + name + "\" not played on " + GetSceneObject().Name() + ": no figure set");
        return false;
    }
    if (!state->SetAnimation(track, name, loop)) return false;
    AskRedraw();
    RefreshBusy(IsActiveAndEnabled());
    return true;
}

std::string SkeletonFigure::CurrentAnimation() const {
    const AnimationData* animation = state ? state->Current() : nullptr;
    return animation ? animation->name : std::string();
}

void SkeletonFigure::Paint(render::Painter& painter, float width, float height, float alpha) const {
    if (!state) return;
    render::Color tint{GetColor().r, GetColor().g, GetColor().b, alpha};
    FigurePainter::Draw(painter, state->Figure(), shownPose, {0, 0, width, height}, tint, &kept);
}

bool SkeletonFigure::PaintBounds(float width, float height, render::Rect& bounds) const {
    if (!state) {
        bounds = {};
        return true;
    }
    // Only whether a part shows depends on the tint: its alpha is enough to key the box by.
    float alpha = GetColor().a > 0 ? 1.0f : 0.0f;
    // The sizes and alpha start at -1, which no normal request matches, so the first call computes
    // the box.
    if (boundsVersion != version || boundsWidth != width || boundsHeight != height || boundsAlpha != alpha) {
        boundsCache = FigurePainter::Bounds(state->Figure(), shownPose, {0, 0, width, height}, {1, 1, 1, alpha});
        boundsVersion = version;
        boundsWidth = width;
        boundsHeight = height;
        boundsAlpha = alpha;
    }
    bounds = boundsCache;
    return true;
}

void SkeletonFigure::Update() {
    if (!state) return;
    const double delta = GetRuntime().DeltaTime();
    sinceShownPose += delta;
    // state->Update must stand on the left of ||: the other way round, a waiting pose would
    // short-circuit the call and stop the animation's clock.
    poseWaiting = state->Update(delta) || poseWaiting;
    // Slack for the clock: two 60 Hz frames, or one frame of the window's paced wait, which
    // wakes a millisecond early or late, make one interval.
    if (poseWaiting && sinceShownPose >= POSE_INTERVAL_SECONDS - POSE_SLACK_SECONDS && Seen()) {
        // With the slack the threshold is about 31.3 ms: at 144 Hz four frames (27.8 ms) are too
        // few and the fifth (34.7 ms) shows the pose. Both the waiting flag and the elapsed time
        // survive while the figure is unseen, so no further wait follows when it appears.
        AskRedraw();
        GetRuntime().NotePacedChange();
    }
    // The one-shot may have ended in this very update, so the hold on the runtime is checked again
    // each frame.
    RefreshBusy(IsActiveAndEnabled());
}

bool SkeletonFigure::Seen() const {
    if (Alpha() <= 0) return false;
    for (const runtime::SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<ui::CanvasGroup>();
        if (group && group->Alpha() <= 0) return false;
    }
    return true;
}

// The pose and version change together because PaintBounds trusts its cached box for as long as
// the version stands still.
void SkeletonFigure::AskRedraw() {
    if (state) shownPose = state->Pose();
    ++version;
    ui::UIVersion::Bump();
    poseWaiting = false;
    sinceShownPose = 0;
}

void SkeletonFigure::OnEnable() {
    PaintedGraphic::OnEnable();
    RefreshBusy(true);
}

void SkeletonFigure::OnDisable() {
    PaintedGraphic::OnDisable();
    // Releases the runtime even in the middle of a one-shot; OnEnable takes hold again if it is
    // still unfinished.
    RefreshBusy(false);
}

void SkeletonFigure::RefreshBusy(bool active) {
    bool busy = active && state && state->IsPlayingOnce();
    // busyCallback is set exactly while the callback is registered, so this test prevents a second
    // registration and the removal of one that does not exist.
    if (busy == busyCallback.has_value()) return;
    runtime::Runtime& loop = GetRuntime();
    if (busy) {
        // The callback does nothing: being registered is what keeps the runtime from counting as
        // idle.
        busyCallback = loop.AddFrameCallback([] {});
    } else {
        loop.RemoveFrameCallback(*busyCallback);
        busyCallback.reset();
    }
}

} // namespace platform::skeleton
