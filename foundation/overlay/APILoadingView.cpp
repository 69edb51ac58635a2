/*
 * Shows and hides the overlay's view and runs the letter wave alongside it. A show restarts the
 * wave first and then the view; a hide leaves the wave running until the view reports that it is
 * gone. Callbacks hang on the view's finish events through handlers that remove themselves after
 * one use.
 */
#include "foundation/overlay/APILoadingView.h"

#include "foundation/overlay/LoadingTextAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <memory>

namespace foundation {

using platform::runtime::Vector2;
using platform::tween::Ease;
using platform::tween::Tweens;

void APILoadingView::SetFields(platform::ui::UIView* newView, platform::ui::Text* text) {
    view = newView;
    loadingText = text;
}

float APILoadingView::LetterStartTime(int i, int F, int L) {
    // For a line from 0 to 9, letter 3 starts at 3 / 10 = 0.3 s and letter 9 at 0.9 s. The + 1
    // keeps the divisor at 1 for a one-letter line, and letters after the first line clamp to 1 s.
    float t = static_cast<float>(i - F) / static_cast<float>(L - F + 1);
    // Linear interpolation from 0 to 1, clamped.
    return std::clamp(t, 0.0f, 1.0f);
}

void APILoadingView::Start() {
    // A show may come before Start and have made the sequence already; making it again would cut
    // off the running wave.
    if (!loadingTextSequence) {
        CreateLoadingTextTween();
    }
}

void APILoadingView::OnDestroy() {
    loadingTextSequence.Kill();
}

void APILoadingView::Init() {
    CreateLoadingTextTween();
}

void APILoadingView::CreateLoadingTextTween() {
    // The old wave goes first, so that two sequences never drive the same letters.
    loadingTextSequence.Kill();
    if (platform::ui::Text* text = loadingText.Get()) {
        loadingTextSequence = LoadingTextAnimation::Create(*text);
    }
}

void APILoadingView::PlayLoadingTextTween() {
    if (!loadingTextSequence) {
        CreateLoadingTextTween();
    }
    loadingTextSequence.Restart();
}

void APILoadingView::StopLoadingTextTween() {
    loadingTextSequence.Pause();
}

void APILoadingView::ShowAPILoading(bool isTween, std::function<void()> Callback) {
    PlayLoadingTextTween();
    platform::ui::UIView* panel = view.Get();
    if (!panel) {
        return;
    }
    // The handler goes on before Show, since a view already visible reports the finish at once.
    // Each handler removes only itself, so two shows in flight both get their callback.
    auto id = std::make_shared<int>(0);
    *id = panel->OnShowFinished().AddListener([this, Callback, id] {
        if (platform::ui::UIView* shown = view.Get()) {
            shown->OnShowFinished().RemoveListener(*id);
        }
        if (Callback) {
            Callback();
        }
    });
    // The view's flag is the reverse of isTween.
    panel->Show(!isTween);
}

void APILoadingView::HideAPILoading(bool isTween, std::function<void()> Callback) {
    platform::ui::UIView* panel = view.Get();
    if (!panel) {
        // Without a view no finish event will come, so the pause and the callback happen right
        // here.
        StopLoadingTextTween();
        if (Callback) {
            Callback();
        }
        return;
    }
    // The listener's id is known only after AddListener returns, when the handler has already
    // captured its values; the shared int lets it read the id later.
    auto id = std::make_shared<int>(0);
    *id = panel->OnHideFinished().AddListener([this, Callback, id] {
        if (platform::ui::UIView* hidden = view.Get()) {
            hidden->OnHideFinished().RemoveListener(*id);
        }
        StopLoadingTextTween();
        if (Callback) {
            Callback();
        }
    });
    panel->Hide(!isTween);
}

} // namespace foundation
