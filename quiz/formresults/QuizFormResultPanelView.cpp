/*
 * Shows a form's score with its result text and decides what the panel's buttons do. OnState is
 * the hub: for the three result states it picks the source of the score, fills the texts and sets
 * up the exit, next and play again buttons from the category and its save. Exit and confirm act
 * either through the names the navigation graph waits for or through listeners kept in
 * codeActions, and setting up one way undoes the other. Playing again stores an empty save and
 * then navigates by the panel state.
 */
#include "quiz/formresults/QuizFormResultPanelView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "quiz/formanswers/QuizFormAnalytics.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/formanswers/QuizFormResultExtension.h"
#include "quiz/shell/QuizPanelPod.h"

#include <algorithm>

namespace quiz {

using foundation::APILoading;
using foundation::LocalizeManager;

namespace {

void Go(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

} // namespace

void QuizFormResultPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizFormPod = &provider.Get<QuizFormPod>();
    quizPanelPod->CurrentQuizPanelState.AsObservable().Subscribe([this](QuizPanelState state) { OnState(state); }).AddTo(*this);
    // Added directly and not through AddAction, so ClearActions leaves this listener in place.
    if (playAgainButton) playAgainButton->AddListener([this] { AskPlayAgain(); });
}

void QuizFormResultPanelView::SentAnalyticEvent() {
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    const auto& form = quizFormPod->CurrentSelectQuizFormList.Value();
    // Without a selected category or form the event is still sent, with an empty title in its
    // place.
    QuizFormAnalytics::LogQuiz(category ? category->title : "", form ? form->title : "", QuizFormAnalytics::STATUS_RESULT);
}

void QuizFormResultPanelView::ShowScore(int32_t score) {
    if (scoretext) scoretext->SetText(std::to_string(score));
    const auto& form = quizFormPod->CurrentSelectQuizFormList.Value();
    const QuizFormListResultBean* result = form ? QuizFormResultExtension::FindResult(form->results, score) : nullptr;
    // Below every band (content that does not end at 0): the score alone.
    if (headerText) headerText->SetText(result ? result->resultHeader : "");
    if (statusDescriptionText) statusDescriptionText->SetText(result ? result->resultDescription : "");
}

void QuizFormResultPanelView::SetResultPanelViaSelectQuizFormList() { ShowScore(quizFormPod->GetQuizFormPointListFromSave()); }

void QuizFormResultPanelView::OnState(QuizPanelState state) {
    if (state != QuizPanelState::QuizFormResultPanel && state != QuizPanelState::QuizFormResultPanelFromList &&
        state != QuizPanelState::QuizFormResultPanelFromCategory) {
        return;
    }
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    if (!category) return;
    std::shared_ptr<UserQuizFormBean> save = quizFormPod->FindSave(category->uid);
    // The save belongs to the category, so finished speaks of the whole category and not of the
    // selected form.
    const bool finished = save && save->isDone;
    // Only QuizFormResultPanel takes the question point; the other two states take the score from
    // the save.
    const int32_t score = state == QuizPanelState::QuizFormResultPanel ? quizFormPod->GetQuizFormQuestionPoint()
                                                                        : quizFormPod->GetQuizFormPointListFromSave();
    // A passScore of 0 means there is no pass mark, and passed stays false. With a passScore of
    // 10, a score of 10 passes and 9 does not.
    const bool passed = category->passScore != 0 && score >= category->passScore;
    // Opening the panel from the category sends no result event.
    if (state != QuizPanelState::QuizFormResultPanelFromCategory) SentAnalyticEvent();
    // The panel is used for one result after another, so the scroll position of the last one would
    // otherwise remain.
    ScrollToTop();
    // Kept for AskPlayAgain, which resets the category shown here even if the selection has
    // changed since.
    currentSelectQuizFormCategoryToShowResult = category->uid;

    if (state == QuizPanelState::QuizFormResultPanel) {
        // Both are hidden before the early return below, which would otherwise leave them as an
        // earlier showing set them.
        SetShown(playAgainButton, false);
        SetShown(nextButton, false);
        ShowScore(score);
        if (!finished) {
            SetButtonToExit();
            return;
        }
        // The save is not null here, as finished implies one. Three or more saved entries lead on
        // to the category result; with two, the user can exit or play again.
        if (save->points.size() >= 3) {
            SetButtonToEnterCategoryResult();
        } else {
            SetButtonToExit();
            SetShown(playAgainButton, true);
        }
        // Reached only for a finished category, so a pass mark met halfway does not yet offer the
        // next one.
        if (passed) SetNextButton();
        return;
    }
    // Both remaining states start from plain exit buttons, which also drops the actions an earlier
    // showing may have added.
    SetButtonToExit();
    SetResultPanelViaSelectQuizFormList();
    if (state == QuizPanelState::QuizFormResultPanelFromList) {
        // From the list, play again needs a finished category, and the next button needs a pass as
        // well.
        SetShown(playAgainButton, finished);
        if (passed && finished) {
            SetNextButton();
        } else {
            SetShown(nextButton, false);
        }
        return;
    }
    // From the category, play again is offered whatever the save says, and a pass alone brings up
    // the next button.
    SetShown(playAgainButton, true);
    if (passed) {
        SetNextButton();
    } else {
        SetShown(nextButton, false);
    }
}

// Gives back the names that SetButtonToEnterCategoryResult replaces and removes its actions; if
// they stayed, a tap on exit would also open the category result.
void QuizFormResultPanelView::SetButtonToExit() {
    if (exitButton) exitButton->SetCategoryAndName(buttonQuizCategoryString, buttonQuizExitNameString);
    if (confirmButton) confirmButton->SetCategoryAndName(buttonQuizCategoryString, buttonQuizBackNameString);
    ClearActions(exitButton.Get());
    ClearActions(confirmButton.Get());
}

void QuizFormResultPanelView::SetButtonToEnterCategoryResult() {
    // Renamed, the graph's links waiting for the exit and back buttons no longer take them.
    for (platform::ui::Button* button : {exitButton.Get(), confirmButton.Get()}) {
        if (!button) continue;
        button->SetCategoryAndName(buttonGeneralCategoryString, buttonUnnamedString);
        // Clearing first keeps repeated calls from piling up actions, each of which would navigate
        // on the same tap.
        ClearActions(button);
        AddAction(button, [] { Go(CATEGORY_RESULT_NODE); });
    }
}

void QuizFormResultPanelView::SetNextButton() {
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    if (!nextButton || !category) return;
    SetShown(nextButton, true);
    if (nextButtonText) nextButtonText->SetText(category->nextButtonText.value_or(""));
    ClearActions(nextButton.Get());
    // Copied into the action, so a tap leads to the category named when the button was set up.
    // Without a next category the button shows but a tap does nothing.
    const std::optional<std::string> next = category->nextQuizCategory;
    platform::runtime::Handle<QuizFormResultPanelView> self(this);
    AddAction(nextButton.Get(), [self, next] {
        if (self && next) self->ReadNextCategory(*next);
    });
}

void QuizFormResultPanelView::ReadNextCategory(const std::string& path) {
    platform::runtime::Handle<QuizFormResultPanelView> self(this);
    // No busy overlay: the next list shows its own.
    quizFormPod->GetQuizFormCategoryData(path)
        .Subscribe(
            [self](const QuizFormCategoryBean& next) {
                if (!self) return;
                // Set before navigating, so that the new category is already selected when the
                // form list opens.
                self->quizFormPod->SetCurrentSelectQuizCategory(next);
                Go(FORM_LIST_NODE);
            },
            [self, path](std::exception_ptr error) {
                // The retry asks for the same path again, which is why the path is captured by
                // value.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, path] {
                    if (self) self->ReadNextCategory(path);
                });
            })
        .AddTo(*this);
}

void QuizFormResultPanelView::AskPlayAgain() {
    platform::runtime::Handle<QuizFormResultPanelView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("quiz_form_result_reset_header_text"),
        LocalizeManager::GetLocalize("quiz_form_result_reset_desc_text"),
        [self] {
            if (!self) return;
            APILoading::Instance().ShowAPILoading(true);
            // A record without UID: a new document, which becomes the category's save.
            self->Save(std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::vector<PointData>{},
                                                          self->currentSelectQuizFormCategoryToShowResult, false));
        },
        {}, LocalizeManager::GetLocalize("quiz_form_result_reset_confirm_button_text"),
        LocalizeManager::GetLocalize("quiz_form_result_reset_cancel_button_text"));
}

// Takes the overlay down but does not raise it: AskPlayAgain and the retry do that before they
// call. The record is captured for the retry, so a second attempt stores the same one instead of
// building another.
void QuizFormResultPanelView::Save(std::shared_ptr<UserQuizFormBean> saveBean) {
    platform::runtime::Handle<QuizFormResultPanelView> self(this);
    quizFormPod->SaveUserQuizFormSave(saveBean)
        .Subscribe(
            [self](const std::shared_ptr<UserQuizFormBean>&) {
                // Done before the view is tested, because the overlay is shared and would stay up
                // if the view had gone in the meantime.
                APILoading::Instance().HideAPILoading(true);
                if (!self) return;
                // The state is read once the save has returned. A panel opened from the form list
                // goes back to that list; the other states go to the category list.
                if (self->quizPanelPod->CurrentQuizPanelState.Value() != QuizPanelState::QuizFormResultPanelFromList) {
                    Go(CATEGORY_NODE);
                    return;
                }
                // The form list reads no saves: it gets the new one here, so every form shows as
                // not started.
                self->quizFormPod->GetUserQuizFormSaveList()
                    .Subscribe([](const UserQuizFormSaveList&) { Go(FORM_LIST_NODE); },
                               [](std::exception_ptr error) { foundation::ErrorFactory::Instance().CheckErrorString(error); })
                    .AddTo(*self.Get());
            },
            [self, saveBean](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, saveBean] {
                    if (!self) return;
                    APILoading::Instance().ShowAPILoading(true);
                    // The record is passed on unchanged, with the time it was created.
                    self->Save(saveBean);
                });
            })
        .AddTo(*this);
}

void QuizFormResultPanelView::ScrollToTop() {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void QuizFormResultPanelView::SetShown(const platform::runtime::Handle<platform::ui::Button>& button, bool shown) {
    // Switches the whole scene object, so a hidden button takes no taps either.
    if (button) button->GetSceneObject().SetActive(shown);
}

// Removes the listeners added through AddAction for this button and leaves others alone. Entries
// whose button no longer exists are dropped on the way; with a null button that is all it does.
void QuizFormResultPanelView::ClearActions(platform::ui::Button* button) {
    for (auto it = codeActions.begin(); it != codeActions.end();) {
        if (it->first.Get() == button || !it->first) {
            if (platform::ui::Button* alive = it->first.Get()) alive->RemoveListener(it->second);
            // erase returns the entry after the removed one, so the loop steps forward itself only
            // when it keeps an entry.
            it = codeActions.erase(it);
        } else {
            ++it;
        }
    }
}

void QuizFormResultPanelView::AddAction(platform::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    // What AddListener returns is kept with the button, since ClearActions needs it to remove
    // exactly this listener.
    codeActions.emplace_back(button, button->AddListener(std::move(action)));
}

} // namespace quiz
