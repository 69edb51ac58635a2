/*
 * Lays out and shows the speech bubble by reacting to three properties of the shared pod: panel
 * state, layout state and text. A new text goes into all three text objects at once; a frame later
 * its measured height decides between wrapping and scrolling. That decision is written back to the
 * pod, and the subscription made in Init applies it, so data runs from pod to view, back to the
 * pod and to the view again. Init has to come first, as it sets Pod and the height limit.
 */
#include "home/bubble/TextBubbleView.h"

#include "foundation/providers/PodProvider.h"
#include "foundation/sound/SoundFXManager.h"
#include "home/bubble/TextBubblePod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <algorithm>

namespace home {

using platform::ui::RectTransform;

void TextBubbleView::Init() {
    Pod = &foundation::PodProvider::Instance().Get<TextBubblePod>();
    // With a font size of 38 and the default settings the limit is 38 * 1.58372 * 3, about 180.5.
    maxHeightWrap = (bubbleText ? bubbleText->FontSize() : 0) * calculateWrapLineOffset * static_cast<float>(MaxWrapingLine);
    if (testText) {
        testTextRect = &RectTransform::Of(testText->GetSceneObject());
    }
    if (bubbleView) {
        // The listener sits on the bubble's view and is not tied to this component with AddTo, so
        // it checks a handle instead of using a bare pointer.
        platform::runtime::Handle<TextBubbleView> self(this);
        bubbleView->OnShowFinished().AddListener([self] {
            if (self) {
                self->SetScrollToZero();
            }
        });
    }
    Pod->TextCurrentBubblePanelState.AsObservable()
        .Subscribe([this](TextBubblePanelState state) {
            if (!bubbleView) {
                return;
            }
            if (state == TextBubblePanelState::Open) {
                bubbleView->Show();
                foundation::SoundFXManager::Instance().PlayLibrarySound(SOUND_CATEGORY, SOUND_NAME);
            } else {
                bubbleView->Hide();
            }
        })
        .AddTo(*this);
    Pod->TextBubbleTextLineState.AsObservable()
        .Subscribe([this](TextBubbleState state) {
            if (state == TextBubbleState::Scroll) {
                ApplyScroll();
            } else {
                ApplyWrap();
            }
        })
        .AddTo(*this);
    Pod->Text.AsObservable().Subscribe([this](const std::string& text) { PlaceText(text); }).AddTo(*this);
    // A pending measurement captures this, so it is dropped together with the component.
    measuring.AsDisposable().AddTo(*this);
}

void TextBubbleView::SetScrollToZero() {
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(1);
    }
}

// Setting measuring again disposes the pending subscription, so of two texts placed within one
// frame the later one alone is measured.
void TextBubbleView::PlaceText(const std::string& text) {
    if (testText) {
        testText->SetText(text);
    }
    if (bubbleText) {
        bubbleText->SetText(text);
    }
    if (scrollviewText) {
        scrollviewText->SetText(text);
    }
    // The layout of the new text is known on the next frame.
    measuring.Set(platform::rx::NextFrame().Subscribe([this](platform::rx::Unit) { Measure(); }));
}

void TextBubbleView::Measure() {
    ++measureCount;
    float height = 0;
    if (testText && testTextRect) {
        // The copy's rect follows the height of its text.
        height = testText->PreferredSize().y;
        testTextRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
    // A height equal to the limit already scrolls: with a limit of 180.5, 120 wraps and 200
    // scrolls. The setter comes before the check of scrollMode because the state subscription
    // changes that flag.
    Pod->SetTextBubbleTextLineState(height >= maxHeightWrap ? TextBubbleState::Scroll : TextBubbleState::Wrap);
    // A state that did not change still needs the new text's size.
    if (scrollMode) {
        ApplyScroll();
    } else {
        ApplyWrap();
    }
    SetScrollToZero();
}

void TextBubbleView::ApplyWrap() {
    scrollMode = false;
    if (scrollView) {
        scrollView->SetActive(false);
    }
    if (!bubbleText) {
        return;
    }
    bubbleText->GetSceneObject().SetActive(true);
    // The bubble fits the text, no wider than the measuring copy.
    platform::runtime::Vector2 size = testText ? testText->PreferredSize() : bubbleText->PreferredSize();
    // With a copy 760 wide, a text preferring 300 by 60 gives a bubble of 380 by 116, while one
    // preferring a width of 900 is held to 760 and gives a bubble 840 wide.
    if (testTextRect) {
        size.x = std::min(size.x, testTextRect->Size().x);
    }
    RectTransform& textRect = RectTransform::Of(bubbleText->GetSceneObject());
    textRect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    textRect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    if (bubbleRect) {
        bubbleRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x + 2 * paddingX);
        bubbleRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y + 2 * paddingY);
    }
}

void TextBubbleView::ApplyScroll() {
    scrollMode = true;
    if (bubbleText) {
        bubbleText->GetSceneObject().SetActive(false);
    }
    if (bubbleRect) {
        // The full text width plus padding, 760 + 80 = 840 for a copy 760 wide; without a copy the
        // bubble keeps its present width.
        float width = testTextRect ? testTextRect->Size().x + 2 * paddingX : bubbleRect->Size().x;
        bubbleRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        bubbleRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, defaultBubbleHeight);
    }
    if (scrollView) {
        scrollView->SetActive(true);
    }
    if (scrollviewText) {
        // The scrolled content is as tall as its text.
        RectTransform& content = RectTransform::Of(scrollviewText->GetSceneObject());
        content.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, scrollviewText->PreferredSize().y);
    }
    SetScrollToZero();
}

} // namespace home
