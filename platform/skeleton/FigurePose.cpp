/*
 * Works out where a figure's bones are and how its parts are coloured at one moment.
 * SetToAnimation starts from SetToSetup and applies the sampled timelines, BlendTowards can move
 * the result part of the way to another pose, and WorldTransforms turns the bones into matrices
 * for drawing. The two lists run parallel to the figure's bones and parts, so a pose belongs with
 * the figure that set it.
 */
#include "platform/skeleton/FigurePose.h"

#include <numbers>

namespace platform::skeleton {

namespace {

// `t` is not clamped: 0 gives `from`, 1 gives `to`, and Mix(10, 30, 0.25) is 15.
float Mix(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

void FigurePose::SetToSetup(const FigureData& figure) {
    bones.clear();
    bones.reserve(figure.bones.size());
    for (const BoneData& bone : figure.bones) bones.push_back(bone.setup);
    partColors.clear();
    partColors.reserve(figure.parts.size());
    for (const PartData& part : figure.parts) partColors.push_back(part.color);
}

void FigurePose::SetToAnimation(const FigureData& figure, const AnimationData& animation, float time) {
    // Without this fresh start the sums and products below would pile up from call to call. With a
    // setup rotation of 30 and a sampled 15, the bone stands at 45 each time.
    SetToSetup(figure);
    for (const Timeline& timeline : animation.timelines) {
        auto target = static_cast<size_t>(timeline.target);
        bool onBone = timeline.property == TimelineProperty::Rotate || timeline.property == TimelineProperty::Translate ||
                      timeline.property == TimelineProperty::Scale;
        // Only a figure that was not loaded could aim at nothing; skip rather than write past the end.
        if (timeline.target < 0 || target >= (onBone ? bones.size() : partColors.size())) continue;
        std::array<float, 3> v = timeline.Sample(time);
        switch (timeline.property) {
        case TimelineProperty::Rotate: bones[target].rotation += v[0]; break;
        case TimelineProperty::Translate:
            bones[target].x += v[0];
            bones[target].y += v[1];
            break;
        case TimelineProperty::Scale:
            bones[target].scaleX *= v[0];
            bones[target].scaleY *= v[1];
            break;
        case TimelineProperty::Color:
            partColors[target].r = v[0];
            partColors[target].g = v[1];
            partColors[target].b = v[2];
            break;
        case TimelineProperty::Alpha: partColors[target].a = v[0]; break;
        }
    }
}

void FigurePose::BlendTowards(const FigurePose& to, float t) {
    // Poses of different figures do not blend: take the target as it is.
    if (to.bones.size() != bones.size() || to.partColors.size() != partColors.size()) {
        *this = to;
        return;
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose& b = bones[i];
        const BonePose& o = to.bones[i];
        // Angles mix as plain numbers, not the shorter way round: 350 towards 10 at 0.5 gives 180.
        b = {Mix(b.x, o.x, t), Mix(b.y, o.y, t), Mix(b.rotation, o.rotation, t), Mix(b.scaleX, o.scaleX, t),
             Mix(b.scaleY, o.scaleY, t)};
    }
    for (size_t i = 0; i < partColors.size(); ++i) {
        render::Color& c = partColors[i];
        const render::Color& o = to.partColors[i];
        c = {Mix(c.r, o.r, t), Mix(c.g, o.g, t), Mix(c.b, o.b, t), Mix(c.a, o.a, t)};
    }
}

std::vector<render::Affine> FigurePose::WorldTransforms(const FigureData& figure) const {
    std::vector<render::Affine> world(bones.size());
    for (size_t i = 0; i < bones.size() && i < figure.bones.size(); ++i) {
        const BonePose& b = bones[i];
        // The rightmost factor acts first, so the bone's offset is not turned or scaled by its own
        // values.
        render::Affine local = render::Affine::Translation(b.x, b.y) *
                               render::Affine::Rotation(b.rotation * std::numbers::pi / 180.0) *
                               render::Affine::Scaling(b.scaleX, b.scaleY);
        int parent = figure.bones[i].parent;
        // Parents come earlier in the list, so their matrix is ready. An index not below `i`
        // counts as a root, so no unfilled entry is read.
        world[i] = parent >= 0 && static_cast<size_t>(parent) < i ? world[static_cast<size_t>(parent)] * local : local;
    }
    return world;
}

} // namespace platform::skeleton
