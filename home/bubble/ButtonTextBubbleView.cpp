/*
 * Connects the pod's reactive state to the bubble's scene objects. Init subscribes to visibility,
 * the two actions and the two labels, and from then on changes flow from pod to widgets. OpenPanel
 * and ClosePanel go the other way: they only write the pod's state, and the subscription does the
 * showing or hiding.
 */
#include "home/bubble/ButtonTextBubbleView.h"

#include "foundation/providers/PodProvider.h"
#include "foundation/sound/SoundFXManager.h"
#include "home/bubble/ButtonTextBubblePod.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace home {

namespace {
// Swaps the listener this view added for one that runs action (none: no listener).
void Bind(platform::runtime::Handle<platform::ui::Button>& button, int& listener,
          const ButtonTextBubblePod::ChoiceAction& action) {
    // Without a button the stored listener id is left as it is.
    if (!button) {
        return;
    }
    // Zero means this view has no listener on the button, so the id is reset after removal in case
    // no new action follows.
    if (listener != 0) {
        button->RemoveListener(listener);
        listener = 0;
    }
    if (action) {
        // The lambda copies the shared pointer, which keeps the function alive for this listener
        // even after the pod has moved on to another action.
        listener = button->AddListener([action] { (*action)(); });
    }
}
} // namespace

void ButtonTextBubbleView::Init() {
    pod = &foundation::PodProvider::Instance().Get<ButtonTextBubblePod>();
    pod->CurrentButtonTextBubbleState.AsObservable()
        .Subscribe([this](ButtonTextBubblePanelState state) {
            if (!bubbleView) {
                return;
            }
            if (state == ButtonTextBubblePanelState::Open) {
                bubbleView->Show();
                foundation::SoundFXManager::Instance().PlayLibrarySound(SOUND_CATEGORY, SOUND_NAME);
            } else {
                bubbleView->Hide();
            }
        })
        .AddTo(*this);
    pod->CurrentLeftChoiceAction.AsObservable()
        .Subscribe([this](const ButtonTextBubblePod::ChoiceAction& action) { Bind(leftButton, leftListener, action); })
        .AddTo(*this);
    pod->CurrentRightChoiceAction.AsObservable()
        .Subscribe([this](const ButtonTextBubblePod::ChoiceAction& action) { Bind(rightButton, rightListener, action); })
        .AddTo(*this);
    pod->CurrentLeftChoiceText.AsObservable()
        .Subscribe([this](const std::string& text) {
            if (leftButtonText) {
                leftButtonText->SetText(text);
            }
        })
        .AddTo(*this);
    pod->CurrentRightChoiceText.AsObservable()
        .Subscribe([this](const std::string& text) {
            if (rightButtonText) {
                rightButtonText->SetText(text);
            }
        })
        .AddTo(*this);
}

// Does nothing before Init, which sets the pod.
void ButtonTextBubbleView::OpenPanel() {
    if (pod) {
        pod->SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState::Open);
    }
}

void ButtonTextBubbleView::ClosePanel() {
    if (pod) {
        pod->SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState::Close);
    }
}

} // namespace home
