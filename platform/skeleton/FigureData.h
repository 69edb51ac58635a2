#pragma once

#include "platform/render/Color.h"
#include "platform/render/Path.h"
#include "platform/tween/Ease.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform::skeleton {

// Where a bone is relative to its parent: scale, then rotation (degrees, clockwise on screen),
// then the offset. Figure units have y growing downwards.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    bool operator==(const BonePose&) const = default;
};

// A joint of the figure, as the file places it.
struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone; -1 for a root
    BonePose setup;
};

enum class PartShape { Ellipse, RoundedRect, Path };

// A vertical gradient from the top of a part's outline to its bottom.
struct PartGradient {
    render::Color top;
    render::Color bottom;
    float topY = 0;
    float bottomY = 0;
};

// A shape drawn in its bone's space. Its colour multiplies the fill and the stroke, so an
// animation can tint or fade one part; the figure's tint multiplies everything.
struct PartData {
    std::string name;
    int bone = 0;
    PartShape shape = PartShape::Ellipse;
    render::Path outline; // ellipses and rounded rects too, made once at loading
    std::optional<render::Color> fill;
    std::optional<PartGradient> gradient;
    std::optional<render::Color> stroke;
    float strokeWidth = 0;
    render::Color color = render::Color::White(); // the animated multiplier; alpha included
};

enum class TimelineProperty { Rotate, Translate, Scale, Color, Alpha };

// One value of a timeline at a time. `ease` shapes the way from this key to the next.
struct Keyframe {
    float time = 0;
    std::array<float, 3> values{}; // angle | x, y | r, g, b | alpha
    tween::Ease ease = tween::Ease::Linear;
};

// A property of one bone (rotate, translate, scale) or one part (colour, alpha) over time.
// Rotation and translation add to the bone's own values and scale multiplies them; colour and
// alpha replace the part's.
struct Timeline {
    TimelineProperty property = TimelineProperty::Rotate;
    int target = 0; // bone index, or part index for Color and Alpha
    std::vector<Keyframe> keys; // by time, at least one

    // Held before the first key and after the last; eased between.
    std::array<float, 3> Sample(float time) const;
};

struct AnimationData {
    std::string name;
    float duration = 1; // seconds, > 0
    std::vector<Timeline> timelines;
};

// A figure file as loaded: bones parents first, parts in drawing order (the last on top),
// animations by name. `width` x `height` is the box that is fitted into the drawing rect.
struct FigureData {
    std::string name;
    float width = 100;
    float height = 100;
    // Seconds over which a new animation blends in from the pose shown when it was set.
    float mixSeconds = 0;
    std::vector<BoneData> bones;
    std::vector<PartData> parts;
    std::vector<AnimationData> animations;

    // -1 when absent.
    int FindBone(const std::string& boneName) const;
    int FindPart(const std::string& partName) const;
    const AnimationData* FindAnimation(const std::string& animationName) const;
};

} // namespace platform::skeleton
