/*
 * Shows and hides a panel by moving one number, progress, between 0 (hidden) and 1 (at rest). Show
 * and Hide settle the state, stop the running tween and either finish at once or call Animate,
 * whose tween feeds ApplyProgress and ends in FinishShow or FinishHide. CaptureRest has to run
 * before the first ApplyProgress, since scale and position are computed from the rest values it
 * stores.
 */
#include "platform/ui/UIView.h"

#include "platform/runtime/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIVersion.h"

#include <cmath>

namespace platform::ui {

using runtime::Vector2;

UIView::UIView() { UIRegistry::Add(*this); }

UIView::~UIView() {
    // The tween's callbacks hold this, so it must not outlive the view.
    running.Kill();
    UIRegistry::Remove(*this);
}

void UIView::SetCategoryAndName(std::string newCategory, std::string newName) {
    category = std::move(newCategory);
    name = std::move(newName);
}

void UIView::Show(bool instant) {
    if (state == UIViewState::Visible) {
        // A view is born visible; a builder may have switched its object off since.
        GetSceneObject().SetActive(true);
        onShowFinished.Invoke();
        return;
    }
    // The show under way will report the finished event itself.
    if (state == UIViewState::Showing && !instant) {
        return;
    }
    CaptureRest();
    running.Kill();
    GetSceneObject().SetActive(true);
    if (state == UIViewState::Hidden) {
        // From Hiding, progress keeps its value and the show carries on from there.
        progress = 0;
    }
    if (instant || showAnimation.duration <= 0) {
        FinishShow();
        return;
    }
    state = UIViewState::Showing;
    // FinishHide parks the object at rest, so the hidden look must be set before the first tween
    // step or the view could appear fully shown for a moment.
    ApplyProgress(showAnimation, progress);
    UIVersion::Bump();
    Animate(showAnimation, 1.0f, &UIView::FinishShow);
}

void UIView::Hide(bool instant) {
    if (state == UIViewState::Hidden) {
        onHideFinished.Invoke();
        return;
    }
    if (state == UIViewState::Hiding && !instant) {
        return;
    }
    CaptureRest();
    running.Kill();
    if (instant || hideAnimation.duration <= 0) {
        FinishHide();
        return;
    }
    state = UIViewState::Hiding;
    UIVersion::Bump();
    Animate(hideAnimation, 0.0f, &UIView::FinishHide);
}

void UIView::Animate(const UIViewAnimation& animation, float target, void (UIView::*finish)()) {
    // Turning round mid-way takes the part of the duration that is left.
    float duration = animation.duration * std::fabs(target - progress);
    auto& tween = tween::Tweens::To<float>(
        [this] { return progress; },
        [this, &animation](float value) {
            progress = value;
            ApplyProgress(animation, value);
        },
        target, duration);
    tween.SetEase(animation.ease).SetLink(GetSceneObject()).OnComplete([this, finish] { (this->*finish)(); });
    running = tween;
}

void UIView::OnDestroy() { running.Kill(); }

// Taken once, before any animation has moved the object; a later reading could catch it half-way.
void UIView::CaptureRest() {
    if (restCaptured) {
        return;
    }
    restCaptured = true;
    runtime::SceneObject& object = GetSceneObject();
    restScale = object.LocalScale();
    if (auto* rect = object.GetComponent<RectTransform>()) {
        restPosition = rect->AnchoredPosition();
    } else {
        restPosition = object.LocalPosition();
    }
}

void UIView::ApplyProgress(const UIViewAnimation& animation, float p) {
    runtime::SceneObject& object = GetSceneObject();
    // An animation without a fade still resets an existing group to 1, undoing a fade the opposite
    // animation left unfinished.
    if (animation.fade || object.GetComponent<CanvasGroup>()) {
        CanvasGroup::Of(object).SetAlpha(animation.fade ? p : 1.0f);
    }
    // Scale and position are touched only by views that animate them, so a layout that moves
    // a plain fading view is never overwritten.
    if (showAnimation.scale || hideAnimation.scale) {
        // From 0.8 to a rest scale of 1, p = 0.5 gives 0.9. If just the other animation scales,
        // this one restores the rest scale.
        Vector2 scale = animation.scale ? animation.hiddenScale + (restScale - animation.hiddenScale) * p : restScale;
        if (object.LocalScale() != scale) {
            object.SetLocalScale(scale);
        }
    }
    if (showAnimation.move || hideAnimation.move) {
        Vector2 position = animation.move ? restPosition + animation.hiddenOffset * (1 - p) : restPosition;
        if (auto* rect = object.GetComponent<RectTransform>()) {
            if (rect->AnchoredPosition() != position) {
                rect->SetAnchoredPosition(position);
            }
        } else if (object.LocalPosition() != position) {
            object.SetLocalPosition(position);
        }
    }
}

void UIView::FinishShow() {
    running = {};
    progress = 1;
    ApplyProgress(showAnimation, 1);
    state = UIViewState::Visible;
    UIVersion::Bump();
    // Last, so a listener that calls Hide finds the view Visible and its new tween is not
    // overwritten here.
    onShowFinished.Invoke();
}

void UIView::FinishHide() {
    running = {};
    // Stays 0 although the object is put back at rest below: ApplyProgress does not write
    // progress.
    progress = 0;
    state = UIViewState::Hidden;
    // Back at rest while inactive, so nothing of the hide lingers into an instant show.
    ApplyProgress(showAnimation, 1);
    GetSceneObject().SetActive(false);
    UIVersion::Bump();
    onHideFinished.Invoke();
}

} // namespace platform::ui
