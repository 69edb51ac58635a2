#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace platform::ui {
class Text;
class UIView;
}

namespace foundation {

// The busy overlay of a scene: an animated view of the UI package (category "APILoading", name
// "APILoadingPanel") with a loading text whose letters hop in a wave while it is shown.
class APILoadingView : public platform::runtime::Component {
public:
    static constexpr const char* VIEW_CATEGORY = "APILoading";
    static constexpr const char* VIEW_NAME = "APILoadingPanel";
    static constexpr float LETTER_RISE = 0.5f;
    static constexpr float LETTER_STEP_TIME = 0.2f;
    // The easing's usual overshoot: a letter pops a tenth past its size. At 5 it grew by half
    // and a round letter (the ง of the loading text) hid its neighbour.
    static constexpr float LETTER_OVERSHOOT = platform::tween::Easing::DEFAULT_OVERSHOOT;

    // The builder hands in the view and the text.
    void SetFields(platform::ui::UIView* view, platform::ui::Text* text);
    platform::ui::UIView* View() const { return view.Get(); }
    platform::ui::Text* LoadingText() const { return loadingText.Get(); }

    // Restarts the letters and shows the view; Callback runs when the show has finished.
    void ShowAPILoading(bool isTween, std::function<void()> Callback);
    // Hides the view; when the hide has finished the letters pause and Callback runs.
    void HideAPILoading(bool isTween, std::function<void()> Callback);

    void CreateLoadingTextTween();
    void PlayLoadingTextTween();
    void StopLoadingTextTween();
    void Init();

    // When letter i starts within the wave (seconds), for a first line from F to L.
    static float LetterStartTime(int i, int F, int L);
    const platform::tween::TweenHandle& LoadingTextSequence() const { return loadingTextSequence; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::runtime::Handle<platform::ui::UIView> view;
    platform::runtime::Handle<platform::ui::Text> loadingText;
    platform::tween::TweenHandle loadingTextSequence;
};

} // namespace foundation
