#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Color.h"
#include "platform/skeleton/FigureData.h"

#include <vector>

namespace platform::skeleton {

// Where every bone is and how every part is coloured at one moment.
class FigurePose {
public:
    // The figure's own pose: every bone and part as the file sets it.
    void SetToSetup(const FigureData& figure);
    // The setup pose moved by the animation at `time` (seconds from its start).
    void SetToAnimation(const FigureData& figure, const AnimationData& animation, float time);
    // This pose moved `t` (0..1) of the way towards `to`.
    void BlendTowards(const FigurePose& to, float t);

    const std::vector<BonePose>& Bones() const { return bones; }
    const std::vector<render::Color>& PartColors() const { return partColors; }
    // Each bone's transform to figure space, parents applied.
    std::vector<render::Affine> WorldTransforms(const FigureData& figure) const;

    bool operator==(const FigurePose&) const = default;

private:
    std::vector<BonePose> bones;
    std::vector<render::Color> partColors;
};

} // namespace platform::skeleton
