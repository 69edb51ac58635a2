/*
 * Reveals a question's choices one at a time in random order and removes the group once the chat
 * leaves the Choice state. Init reserves the full height first, then a timer instantiates a cell
 * per tick, with the ticks sharing the list of choices still to come. A cell's place on screen
 * follows the order of appearance, while the number it reports stays its position in the
 * question's data.
 */
#include "quiz/chat/QuizChioceView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/rx/FrameStreams.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "quiz/chat/QuizChatGrow.h"
#include "quiz/chat/QuizChoiceRandom.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationsPod.h"

#include <chrono>
#include <memory>
#include <vector>

namespace quiz {

// The template fields must be set before this call. With no choices the height is 0, no timer
// starts and doAfterSpawn is never called.
void QuizChioceView::Init(std::function<void()> doAfterSpawn) {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    platform::runtime::Handle<QuizChioceView> self(this);
    onDestroy.Set(quizPanelPod->CurrentChatState.AsObservable().Subscribe([self](QuizChatState state) {
        if (!self || state == QuizChatState::Choice) return;
        self->GetSceneObject().Destroy();
        self->onDestroy.Dispose();
    }));
    AddDisposable(onDestroy.AsDisposable());

    // A copy, so the ticks still to come keep working on this question even if the pod's current
    // data changes.
    const std::vector<QuizChatChoiceBean> choices = quizSituationsPod->CurrentQuizChatData.choices;
    const size_t n = choices.size();
    // Gaps lie between cells only: three cells of 120 with a spacing of 16 take 3 * 120 + 2 * 16 =
    // 392. The check for 0 also keeps the unsigned n - 1 from wrapping around.
    height = n == 0 ? 0 : static_cast<float>(n) * cellHeight + static_cast<float>(n - 1) * spacing;
    auto& rect = platform::ui::RectTransform::Of(GetSceneObject());
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    if (n == 0) return;

    auto remaining = std::make_shared<std::vector<int32_t>>();
    for (size_t i = 0; i < n; ++i) remaining->push_back(static_cast<int32_t>(i));
    auto shown = std::make_shared<int>(0);
    platform::rx::Interval(std::chrono::milliseconds(INTERVAL_MILLIS))
        .Take(static_cast<int>(n))
        .Subscribe([self, choices, remaining, shown, doAfterSpawn](int64_t) {
            if (!self || remaining->empty() || !self->cellParent || !self->cellObject) return;
            // An index into the remaining positions, not into the choices: with {0, 2} remaining,
            // a pick of 1 means choice 2.
            const size_t pick = QuizChoiceRandom::Pick(remaining->size());
            const int32_t position = (*remaining)[pick];
            QuizChoiceCellView& cell = self->cellObject.Instantiate(self->cellParent.Get());
            auto& place = platform::ui::RectTransform::Of(cell.GetSceneObject());
            place.SetAnchors({0, 1}, {1, 1});
            place.SetPivot({0.5f, 1});
            place.SetSizeDelta({0, self->cellHeight});
            // Cells stack downwards from the top; with 120 and 16 the second one sits at -136.
            place.SetAnchoredPosition({0, -static_cast<float>(*shown) * (self->cellHeight + self->spacing)});
            cell.Init(choices[static_cast<size_t>(position)].choiceText, position);
            QuizChatGrow::Grow(cell.GetSceneObject());
            ++*shown;
            remaining->erase(remaining->begin() + static_cast<std::ptrdiff_t>(pick));
            // Runs after every cell, not just the last one.
            if (doAfterSpawn) doAfterSpawn();
        })
        .AddTo(*this);
}

} // namespace quiz
