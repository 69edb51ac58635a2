/*
 * Loads the category list each time the panel state becomes QuizFormCategoryPanel. The saves and
 * the categories are read together, then one cell is filled per category. Each cell looks up its
 * own save in QuizFormPod, so the pod is the link between the two reads and the list.
 */
#include "quiz/formlists/QuizFormCategoryPanelView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/rx/Combinators.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/shell/QuizPanelPod.h"

namespace quiz {

void QuizFormCategoryPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizFormPod = &provider.Get<QuizFormPod>();
    // Subscribed last, because Load uses quizFormPod as soon as a matching state arrives. Init is
    // meant to run once: a second subscription would load twice per opening.
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            if (state == QuizPanelState::QuizFormCategoryPanel) Load();
        })
        .AddTo(*this);
}

void QuizFormCategoryPanelView::Load() {
    // Both outcomes below hide this overlay again; a retry goes through Load as a whole and so
    // shows it anew.
    foundation::APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizFormCategoryPanelView> self(this);
    // Both reads go out at once; the categories are shown once the saves are in the pod.
    platform::rx::Zip(quizFormPod->GetUserQuizFormSaveList(), quizFormPod->GetQuizFormCategoryData(),
                      [](const UserQuizFormSaveList&, const std::vector<QuizFormCategoryBean>& categories) { return categories; })
        .Subscribe(
            [self](const std::vector<QuizFormCategoryBean>& categories) {
                if (!self) return;
                // Cells are reused by position, so a later load with fewer categories hides the
                // surplus cells.
                self->cells.Fill(categories, [](QuizFormCategoryCellView& cell, const QuizFormCategoryBean& category,
                                                platform::runtime::Color color, platform::runtime::Color background) {
                    cell.UpdateData(category, color, background);
                });
                foundation::APILoading::Instance().HideAPILoading(true);
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->Load();
                });
            })
        .AddTo(*this);
}

} // namespace quiz
