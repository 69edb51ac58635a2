#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIViewAnimation.h"

#include <string>

namespace platform::ui {

enum class UIViewState { Hidden, Showing, Visible, Hiding };

// An animated panel, registered (from construction to destruction) under a category and a
// name (UIRegistry::FindViews). It starts Visible; a hidden view's object is inactive. Show on a
// visible view and Hide on a hidden one report the finished event at once; a Show while hiding
// (or a Hide while showing) turns the animation round from where it is. The fade drives the
// object's CanvasGroup (added when missing).
class UIView : public runtime::Component {
public:
    UIView();
    ~UIView() override;

    const std::string& Category() const { return category; }
    const std::string& Name() const { return name; }
    void SetCategoryAndName(std::string newCategory, std::string newName);

    void Show(bool instant = false);
    void Hide(bool instant = false);
    UIViewState State() const { return state; }
    // Showing or Visible.
    bool IsVisible() const { return state == UIViewState::Showing || state == UIViewState::Visible; }
    bool IsHidden() const { return state == UIViewState::Hidden; }

    UIEvent<>& OnShowFinished() { return onShowFinished; }
    UIEvent<>& OnHideFinished() { return onHideFinished; }

    const UIViewAnimation& ShowAnimation() const { return showAnimation; }
    void SetShowAnimation(UIViewAnimation animation) { showAnimation = animation; }
    const UIViewAnimation& HideAnimation() const { return hideAnimation; }
    void SetHideAnimation(UIViewAnimation animation) { hideAnimation = animation; }

protected:
    void OnDestroy() override;

private:
    void CaptureRest();
    // Tweens progress to target (1 shown, 0 hidden), then calls finish.
    void Animate(const UIViewAnimation& animation, float target, void (UIView::*finish)());
    // Puts the view at progress p of the animation: 0 = hidden end, 1 = rest.
    void ApplyProgress(const UIViewAnimation& animation, float p);
    void FinishShow();
    void FinishHide();

    std::string category;
    std::string name;
    UIViewState state = UIViewState::Visible;
    UIViewAnimation showAnimation;
    UIViewAnimation hideAnimation;
    UIEvent<> onShowFinished;
    UIEvent<> onHideFinished;
    tween::TweenHandle running;
    // 0 hidden .. 1 at rest; what the running tween moves.
    float progress = 1;
    bool restCaptured = false;
    runtime::Vector2 restScale{1, 1};
    runtime::Vector2 restPosition;
};

} // namespace platform::ui
