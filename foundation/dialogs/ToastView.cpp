/*
 * Runs one toast from text to destruction: Show writes the text, fits the pill and fades in, a
 * timer waits SHOW_TIME, and Hide fades out and destroys the object. The steps are chained by
 * callbacks, each of which looks the toast up again through a handle, since it may have been
 * destroyed in between.
 */
#include "foundation/dialogs/ToastView.h"

#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

#include <chrono>

namespace foundation {

using platform::runtime::Handle;
using platform::tween::Tweens;
using platform::ui::CanvasGroup;

void ToastView::SetFields(CanvasGroup* newGroup, platform::ui::Text* text) {
    group = newGroup;
    toastText = text;
}

namespace {

// The label's parent is the pill. With a padding of 40, a text 300 wide asks for 380; if that lies
// between MIN_WIDTH and MAX_WIDTH, the pill gets 380 and the label 300 again. Heights stay as they
// are.
void FitToText(platform::ui::Text& label) {
    auto& labelRect = platform::ui::RectTransform::Of(label.GetSceneObject());
    // Measured without a width limit first, so the pill grows with the text.
    labelRect.SetSizeDelta({ToastView::MAX_WIDTH - 2 * ToastView::TEXT_PADDING, labelRect.SizeDelta().y});
    float width = std::clamp(label.PreferredSize().x + 2 * ToastView::TEXT_PADDING, ToastView::MIN_WIDTH,
                             ToastView::MAX_WIDTH);
    platform::runtime::SceneObject* pill = label.GetSceneObject().Parent();
    if (pill) {
        auto& pillRect = platform::ui::RectTransform::Of(*pill);
        pillRect.SetSizeDelta({width, pillRect.SizeDelta().y});
    }
    labelRect.SetSizeDelta({width - 2 * ToastView::TEXT_PADDING, labelRect.SizeDelta().y});
}

void FadeGroup(Handle<CanvasGroup> group, float to, float duration, platform::runtime::SceneObject& link,
               std::function<void()> done) {
    Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                      [group](float alpha) {
                          if (CanvasGroup* target = group.Get()) {
                              target->SetAlpha(alpha);
                          }
                      },
                      to, duration)
        .SetLink(link)
        .OnComplete(std::move(done));
}

} // namespace

void ToastView::Show(const std::string& text) {
    if (platform::ui::Text* label = toastText.Get()) {
        label->SetText(text);
        FitToText(*label);
    }
    // The fade starts from the group's current alpha, so it is set to 0 here and to 1 in Hide.
    if (CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(0);
    }
    Handle<ToastView> self(this);
    FadeGroup(group, 1, TweenTime, GetSceneObject(), [self] {
        ToastView* toast = self.Get();
        if (!toast) {
            return;
        }
        // AddTo ties the timer to the toast and needs a live object, hence the lookup above.
        platform::rx::Timer(std::chrono::duration<float>(SHOW_TIME))
            .Subscribe([self](platform::rx::Unit) {
                if (ToastView* shown = self.Get()) {
                    shown->Hide();
                }
            })
            .AddTo(*toast);
    });
}

void ToastView::Hide() {
    if (CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(1);
    }
    Handle<ToastView> self(this);
    FadeGroup(group, 0, TweenTime, GetSceneObject(), [self] {
        if (ToastView* toast = self.Get()) {
            toast->GetSceneObject().Destroy();
        }
    });
}

} // namespace foundation
