/*
 * Fills one category cell from the category and the user's save in QuizFormPod, and wires its two
 * buttons. Entering selects the category in the pod and opens the form list. The result button
 * leads either to the category's result screen or, for a finished small category, straight to the
 * result of its first form, which has to be read first. The pod's selection is how the next screen
 * learns what to show, so it is set before each navigation.
 */
#include "quiz/formlists/QuizFormCategoryCellView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/shell/QuizLayout.h"

#include <algorithm>

namespace quiz {

namespace {

void Go(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

void SetShown(platform::runtime::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Run by the first UpdateData, so a freshly instantiated cell needs no separate set-up call. The
// listeners rely on the pod pointer set here.
void QuizFormCategoryCellView::Init() {
    quizFormPod = &foundation::PodProvider::Instance().Get<QuizFormPod>();
    isInit = true;
}

void QuizFormCategoryCellView::UpdateData(const QuizFormCategoryBean& category, platform::runtime::Color color,
                                          platform::runtime::Color background) {
    if (!isInit) Init();
    if (backgroundCellImage) backgroundCellImage->SetColor(background);
    if (resultButtonText) resultButtonText->SetColor(color);
    if (cellHeaderText) cellHeaderText->SetText(category.title);

    // Null when the pod has no save for this category; the cell then shows as not finished, with a
    // count of zero.
    std::shared_ptr<UserQuizFormBean> save = quizFormPod->FindSave(category.uid);
    platform::runtime::SceneObject* resultButton = resaultButton ? &resaultButton->GetSceneObject() : nullptr;
    platform::runtime::SceneObject* countObject = listCountText ? &listCountText->GetSceneObject() : nullptr;
    // Both branches set all three objects, because a reused cell still has the visibility that its
    // previous category gave it.
    if (save && save->isDone) {
        SetShown(resultButton, category.isShowResultPanel);
        SetShown(resultButtonImage.Get(), true);
        SetShown(countObject, false);
    } else {
        SetShown(resultButton, false);
        SetShown(resultButtonImage.Get(), false);
        SetShown(countObject, true);
        // With entries done, not done, done and a listCount of 5 the text is "2/5"; without a save
        // it is "0/5". The total comes from the category, as the save holds entries just for forms
        // saved so far.
        const long done = save ? std::count_if(save->points.begin(), save->points.end(),
                                               [](const PointData& entry) { return entry.isDone; })
                               : 0;
        if (listCountText) listCountText->SetText(std::to_string(done) + "/" + std::to_string(category.listCount));
    }

    // The listeners hold this handle instead of a plain pointer and test it before touching the
    // cell.
    platform::runtime::Handle<QuizFormCategoryCellView> self(this);
    // Named by the category, so that a cell reused for another one can be told apart.
    if (enterQuizFormListButton) enterQuizFormListButton->SetCategoryAndName(QuizLayout::CATEGORY, ENTER_PREFIX + category.uid);
    if (resaultButton) resaultButton->SetCategoryAndName(QuizLayout::CATEGORY, RESULT_PREFIX + category.uid);
    if (enterQuizFormListButton) {
        // UpdateData runs again each time the cell is reused. Without clearing first, one click
        // would also run the listener of an earlier category.
        enterQuizFormListButton->RemoveAllListeners();
        // The category is captured by copy, as the reference given to UpdateData need not last
        // until the click.
        enterQuizFormListButton->AddListener([self, category] {
            if (!self) return;
            self->quizFormPod->SetCurrentSelectQuizCategory(category);
            // The graph's link of this button, in code: the cells come after the node has bound
            // its buttons.
            Go(FORM_LIST_NODE);
        });
    }
    if (resaultButton) {
        resaultButton->RemoveAllListeners();
        resaultButton->AddListener([self, category] {
            if (self) self->OpenResult(category);
        });
    }
}

void QuizFormCategoryCellView::OpenResult(const QuizFormCategoryBean& category) {
    // Looked up again at the click, since the save may have changed after the cell was filled.
    std::shared_ptr<UserQuizFormBean> save = quizFormPod->FindSave(category.uid);
    // A finished category with a listCount of 1 or 2 goes straight to its first form's result;
    // from 3 on, the category result screen opens. An unfinished one takes the latter way whatever
    // its count.
    if (save && save->isDone && category.listCount <= 2) {
        foundation::APILoading::Instance().ShowAPILoading(true);
        ReadFirstForm(category, true);
        return;
    }
    quizFormPod->SetCurrentSelectQuizCategory(category);
    Go(CATEGORY_RESULT_NODE);
}

void QuizFormCategoryCellView::ReadFirstForm(const QuizFormCategoryBean& category, bool overlayShown) {
    platform::runtime::Handle<QuizFormCategoryCellView> self(this);
    quizFormPod->GetQuizFormListData(category.uid)
        .Subscribe(
            [self, category, overlayShown](const std::vector<QuizFormListBean>& forms) {
                if (!self) return;
                if (forms.empty()) {
                    // Nothing to show the result of: stay on the list.
                    platform::runtime::Log::Warning("Quiz: the category " + category.uid + " has no active form");
                    if (overlayShown) foundation::APILoading::Instance().HideAPILoading(true);
                    return;
                }
                // Category and form are both selected before the node is entered, so its screen
                // finds the pair in the pod.
                self->quizFormPod->SetCurrentSelectQuizCategory(category);
                self->quizFormPod->SetCurrentSelectQuizList(forms.front());
                Go(FROM_CATEGORY_NODE);
                if (overlayShown) foundation::APILoading::Instance().HideAPILoading(true);
            },
            [self, category, overlayShown](std::exception_ptr error) {
                // Hidden before the error is handed on, and just by the attempt that showed it.
                if (overlayShown) foundation::APILoading::Instance().HideAPILoading(true, [] {});
                // The retry reads without the overlay, so it has none to hide.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, category] {
                    if (self) self->ReadFirstForm(category, false);
                });
            })
        .AddTo(*this);
}

} // namespace quiz
