#pragma once

#include "platform/ui/UIView.h"
#include "platform/ui/UIViewAnimation.h"

namespace diary::StatsAnimation {

// The section's show and hide presets: "Fade" / "InFast" and "OutFast" fade in place,
// "Slide" / "RushToLeft" leaves to the left, "Slide" / "RushFromRightStats" comes from the right.
inline platform::ui::UIViewAnimation Fast() {
    platform::ui::UIViewAnimation a = platform::ui::UIViewAnimation::Fade();
    a.duration = 0.15f;
    return a;
}
inline platform::ui::UIViewAnimation RushToLeft() { return platform::ui::UIViewAnimation::FadeMove({-320, 0}); }
inline platform::ui::UIViewAnimation RushFromRight() { return platform::ui::UIViewAnimation::FadeMove({320, 0}); }

inline void LoadHideFade(platform::ui::UIView* view) {
    if (view) view->SetHideAnimation(Fast());
}
inline void LoadHideRushToLeft(platform::ui::UIView* view) {
    if (view) view->SetHideAnimation(RushToLeft());
}
inline void Show(platform::ui::UIView* view) {
    if (view && !view->IsVisible()) view->Show();
}
inline void Hide(platform::ui::UIView* view) {
    if (view && !view->IsHidden()) view->Hide();
}

} // namespace diary::StatsAnimation
