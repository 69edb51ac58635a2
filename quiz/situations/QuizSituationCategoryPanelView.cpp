/*
 * Fills the list of chat-quiz categories each time the quiz panel state changes to this screen.
 * Init subscribes to that state; on a match the old cells are destroyed and the load starts. The
 * load reads the categories, then the user's saves, and only with both in hand builds the cells.
 * Either read failing leads to one shared handler, whose retry begins again with the categories.
 */
#include "quiz/situations/QuizSituationCategoryPanelView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationRepository.h"
#include "quiz/situation/QuizSituationsPod.h"

namespace quiz {

// Call this once per view: each call adds another subscription, and every subscription would load
// and build the list again.
void QuizSituationCategoryPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    platform::runtime::Handle<QuizSituationCategoryPanelView> self(this);
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([self](QuizPanelState state) {
            if (!self || state != QuizPanelState::QuizSituationsPanel) return;
            if (self->cellParent) {
                // Build only adds cells, so without this the rows of the last opening would stay
                // beneath the new ones.
                for (const auto& child : self->cellParent->GetSceneObject().Children()) child->Destroy();
            }
            self->GetGroupSituation();
        })
        .AddTo(*this);
}

// Gives the next colour and moves the counter on, so each call changes state. The counter runs 0
// to 4 and starts over; the remainder keeps the index in range for a shorter list. Three colours
// are thus taken as 0, 1, 2, 0, 1 and then 0 again.
platform::runtime::Color QuizSituationCategoryPanelView::GetCellBackground() {
    // White stands in for an empty list, which would otherwise mean a remainder by zero.
    if (cellBackground.empty()) return {1, 1, 1, 1};
    platform::runtime::Color color = cellBackground[static_cast<size_t>(cellBackgroundCount) % cellBackground.size()];
    cellBackgroundCount = cellBackgroundCount >= 4 ? 0 : cellBackgroundCount + 1;
    return color;
}

void QuizSituationCategoryPanelView::GetGroupSituation() {
    // Starting over here gives the first category the first colour on each load, wherever the last
    // one stopped.
    cellBackgroundCount = 0;
    foundation::APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizSituationCategoryPanelView> self(this);
    auto fail = [self](std::exception_ptr error) {
        foundation::APILoading::Instance().HideAPILoading(true, [] {});
        foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
            if (self) self->GetGroupSituation();
        });
    };
    // The repository belongs to the pod, not to this view, so the handler below may hold a
    // reference to it.
    QuizSituationRepository& repository = quizSituationsPod->Repository();
    repository.GetSituationCategory()
        .Subscribe(
            [self, fail, &repository](const std::vector<QuizSituationCategoryBean>& categories) {
                if (!self) return;
                // The saves are read inside the first handler because the cells need both results;
                // the categories are copied into the inner handler to last until then.
                repository.GetUserQuizChatSaveList()
                    .Subscribe(
                        [self, categories](const UserQuizChatSaveList& saves) {
                            if (self) self->Build(categories, saves);
                            foundation::APILoading::Instance().HideAPILoading(true);
                        },
                        fail)
                    .AddTo(*self.Get());
            },
            fail)
        .AddTo(*this);
}

void QuizSituationCategoryPanelView::Build(const std::vector<QuizSituationCategoryBean>& categories,
                                           const UserQuizChatSaveList& saves) {
    if (!cellParent || !cellObject) return;
    for (size_t i = 0; i < categories.size(); ++i) {
        QuizSituationCategoryCellView& cell = cellObject.Instantiate(&cellParent->GetSceneObject());
        auto& rect = platform::ui::RectTransform::Of(cell.GetSceneObject());
        // Anchored along the parent's top edge at full width, so the width delta of 0 means as
        // wide as the parent and the height delta is the cell's height.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, cellHeight});
        // Rows go downwards from the top, so y is negative. With the header's height 260 and
        // spacing 24, the rows start at 0, -284 and -568.
        rect.SetAnchoredPosition({0, -static_cast<float>(i) * (cellHeight + spacing)});
        cell.Init(categories[i], saves, GetCellBackground());
    }
    cellParent->SetAnchors({0, 1}, {1, 1});
    cellParent->SetPivot({0.5f, 1});
    cellParent->SetAnchoredPosition({0, 0});
    // The content has to be as tall as its rows for the list to scroll to the end. One spacing
    // follows the last cell too: three rows of 260 and 24 give 852.
    cellParent->SetSizeDelta({0, static_cast<float>(categories.size()) * (cellHeight + spacing)});
}

} // namespace quiz
