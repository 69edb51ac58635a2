#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace points {

// Stacks the detail's content from the top as its texts wrap: the picture, the title, the cost
// and period row, the status badge when shown, each section label with its text just under it,
// the remark; then the content and its card take the height they hold, so nothing is cut off.
class RewardDetailLayout {
public:
    static constexpr float PADDING = 32;
    static constexpr float LABEL_GAP = 8;
    static constexpr float SECTION_GAP = 40;
    static constexpr float ROW_GAP = 24;

    // The content's height after the stacking.
    static float Fit(platform::runtime::SceneObject& content);
};

} // namespace points
