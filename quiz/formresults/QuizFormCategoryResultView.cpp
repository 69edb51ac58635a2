/*
 * Shows a category's scores when the panel state asks for it and lets the user start the category
 * over. ShowResult looks for a save and, if there is one, ReadForms fetches the forms, because
 * their order decides the order of the scores and so the axis each one lands on. Starting over
 * asks first; then Save stores an empty record and returns to the category list. Init has to run
 * first, as it fetches the pods the other steps read.
 */
#include "quiz/formresults/QuizFormCategoryResultView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "quiz/formanswers/QuizFormAnalytics.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/formresults/ChartQuizFormResultView.h"
#include "quiz/shell/QuizPanelPod.h"

#include <algorithm>

namespace quiz {

using foundation::APILoading;
using foundation::LocalizeManager;

void QuizFormCategoryResultView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizFormPod = &provider.Get<QuizFormPod>();
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            if (state == QuizPanelState::QuizFormCategoryResultPanel) ShowResult();
        })
        .AddTo(*this);
    if (playAgainButton) playAgainButton->AddListener([this] { AskPlayAgain(); });
}

std::vector<int32_t> QuizFormCategoryResultView::ScoreList(std::vector<PointData>& points,
                                                          const std::vector<QuizFormListBean>& forms) {
    for (PointData& entry : points) {
        auto form = std::find_if(forms.begin(), forms.end(), [&](const QuizFormListBean& f) { return f.uid == entry.quizFormList; });
        entry.order = form != forms.end() ? form->order : 0;
    }
    // Pointers are sorted instead of the entries, so the caller's list keeps its saved sequence
    // although its order fields have been rewritten.
    std::vector<const PointData*> sorted;
    for (const PointData& entry : points) sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PointData* a, const PointData* b) { return a->order < b->order; });
    std::vector<int32_t> scores;
    // An entry's scores stay together. With form A of order 1 and form B of order 2, a save
    // holding B {5} and then A {3, 4} yields 3, 4, 5.
    for (const PointData* entry : sorted) scores.insert(scores.end(), entry->points.begin(), entry->points.end());
    return scores;
}

void QuizFormCategoryResultView::ShowResult() {
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    if (!category) {
        platform::runtime::Log::Error("Quiz: the category result opened without a selected category");
        return;
    }
    QuizFormAnalytics::LogQuiz(category->title, "", QuizFormAnalytics::STATUS_RESULT);
    // Raised before the save is looked up, so the branch without a save has to take it down again
    // itself.
    APILoading::Instance().ShowAPILoading(true);
    if (headerText) headerText->SetText(category->resultHeader);
    if (!quizFormPod->FindSave(category->uid)) {
        APILoading::Instance().HideAPILoading(true);
        // No scores to draw; nor the chart of the category shown before.
        if (chart) chart->ShowChart({}, {});
        return;
    }
    ReadForms();
}

void QuizFormCategoryResultView::ReadForms() {
    // A copy, so that the reply is handled for the category that was asked for even if the
    // selection has changed by then.
    const QuizFormCategoryBean category = *quizFormPod->CurrentSelectQuizCategory.Value();
    // The handle lets the callbacks test whether the view still exists before they touch it.
    platform::runtime::Handle<QuizFormCategoryResultView> self(this);
    quizFormPod->GetQuizFormListData(category.uid)
        .Subscribe(
            [self, category](const std::vector<QuizFormListBean>& forms) {
                if (!self) return;
                // Looked up again instead of handed over from ShowResult, so the scores come from
                // the save in force when the forms arrive. If there is none by then, the axes are
                // drawn without points.
                std::shared_ptr<UserQuizFormBean> save = self->quizFormPod->FindSave(category.uid);
                std::vector<int32_t> scores = save ? ScoreList(save->points, forms) : std::vector<int32_t>{};
                APILoading::Instance().HideAPILoading(true);
                if (self->chart) self->chart->ShowChart(category.results, scores);
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (!self) return;
                    // The retry reads again behind the overlay, as the first read did.
                    APILoading::Instance().ShowAPILoading(true);
                    self->ReadForms();
                });
            })
        .AddTo(*this);
}

void QuizFormCategoryResultView::AskPlayAgain() {
    platform::runtime::Handle<QuizFormCategoryResultView> self(this);
    // Nothing is stored until the user confirms; the other choice has an empty action and leaves
    // the save alone.
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("quiz_form_chart_result_reset_header_text"),
        LocalizeManager::GetLocalize("quiz_form_chart_result_reset_desc_text"),
        [self] {
            if (self) self->Save();
        },
        {}, LocalizeManager::GetLocalize("quiz_form_chart_result_reset_confirm_button_text"),
        LocalizeManager::GetLocalize("quiz_form_chart_result_reset_cancel_button_text"));
}

void QuizFormCategoryResultView::Save() {
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    if (!category) return;
    APILoading::Instance().ShowAPILoading(true);
    // A new record without UID: a new document, which becomes the category's save; the old one
    // stays as it was.
    auto save = std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::vector<PointData>{}, category->uid, false);
    platform::runtime::Handle<QuizFormCategoryResultView> self(this);
    quizFormPod->SaveUserQuizFormSave(save)
        .Subscribe(
            [](const std::shared_ptr<UserQuizFormBean>&) {
                // Neither call here uses the view, so no handle is captured or tested.
                APILoading::Instance().HideAPILoading(true);
                foundation::HomeGraphStateController::Instance().GotoNodeByName(CATEGORY_NODE);
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    // The retry runs the whole method again: it raises the overlay, reads the
                    // current selection and builds a record with a new time.
                    if (self) self->Save();
                });
            })
        .AddTo(*this);
}

} // namespace quiz
