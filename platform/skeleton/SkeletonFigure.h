#pragma once

#include "platform/render/PaintedGraphic.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/FigureData.h"
#include "platform/skeleton/KeptParts.h"
#include "platform/skeleton/TrackCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::skeleton {

// A skeletal figure on a UI object: drawn fitted into the object's rect, animated in the frame
// update on the runtime's clock. The graphic's colour is the figure's tint (white with alpha 0
// hides it); a negative x scale of the object mirrors it. Each completed cycle of the animation
// on track 0 is sent through Completed() during the update, on the main thread. While a one-shot
// animation has not ended, the runtime does not count as idle. A moving pose is shown (painted,
// and a redraw asked for) at most POSE_INTERVAL_SECONDS apart; a new figure or animation at once.
// A figure nobody can see (its tint or a group above it at alpha 0) asks for no redraws; its
// pose still follows the clock and is shown on the first frame it can be seen. Main thread only.
class SkeletonFigure : public render::PaintedGraphic {
public:
    // A new pose is shown at most this often: the figure's calm motion reads the same at 30
    // poses a second. The pose itself follows the clock every frame, so completions see it exact.
    static constexpr double POSE_INTERVAL_SECONDS = 1.0 / 30;
    static constexpr double POSE_SLACK_SECONDS = 0.002;

    SkeletonFigure() = default;

    // Loads a figure file and shows it in its own pose; false (logged) keeps what was shown.
    bool Load(const std::string& path);
    void SetFigure(std::shared_ptr<const FigureData> figure);
    // nullptr before a figure is set.
    const FigureData* Figure() const;

    // The named animation from its start on the track (only 0), looping or once; false, logged,
    // when no figure is set or it has no such animation.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // The animation playing on track 0, or "".
    std::string CurrentAnimation() const;
    rx::Observable<TrackCompletion> Completed() const { return completed.AsObservable(); }

    // nullptr before a figure is set.
    const AnimationState* State() const { return state ? &*state : nullptr; }

    void Paint(render::Painter& painter, float width, float height, float alpha) const override;
    // The box of the posed parts, so a still or slowly moving figure redraws only its own area.
    bool PaintBounds(float width, float height, render::Rect& bounds) const override;
    uint64_t PaintVersion() const override { return version; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AskRedraw();
    // Its tint and every group above it let it be seen.
    bool Seen() const;
    // Keeps the runtime busy exactly while an active figure plays a one-shot.
    void RefreshBusy(bool active);

    std::optional<AnimationState> state;
    // Time since the last pose was sent to the window, and whether a newer one waits.
    double sinceShownPose = 0;
    bool poseWaiting = false;
    // The pose last sent to the window, which is what is painted: a frame drawn for another
    // change shows the figure as it stands in the rest of the screen. Counted by version.
    FigurePose shownPose;
    uint64_t version = 0;
    // The last answer of PaintBounds and what it was for.
    mutable render::Rect boundsCache;
    mutable uint64_t boundsVersion = 0;
    mutable float boundsWidth = -1, boundsHeight = -1;
    mutable float boundsAlpha = -1;
    // The parts as last drawn, copied at each pose.
    mutable KeptParts kept;
    rx::Subject<TrackCompletion> completed;
    std::optional<uint64_t> busyCallback;
};

} // namespace platform::skeleton
