/*
 * Runs a form from loading its questions to leaving or finishing it. Opening the panel loads the
 * questions, fills the list and replays the saved answers into QuizFormPod, whose count and
 * progress drive the progress display. The finish button, the close and back buttons and the save
 * popup all end in Save, where the exit type decides whether answers are kept and which screen
 * follows. Points are requested only after a finished form has been written. Failed requests offer
 * a retry of the step that failed.
 */
#include "quiz/formquestions/QuizFormQuestionPanelView.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"
#include "points/award/RewardPointType.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"
#include "quiz/formanswers/QuizFormAnalytics.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/formquestions/QuizFormQuestionCellView.h"
#include "quiz/formquestions/QuizFormQuestionReuseScrollView.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/shell/QuizSuggestionHooks.h"

#include <cmath>

namespace quiz {

namespace {

using foundation::APILoading;
using foundation::LocalizeManager;

void Go(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

// Accepts either selection, category or form, and gives an empty title when nothing is selected,
// so logging needs no check of its own.
std::string TitleOf(const auto& selected) { return selected ? selected->title : std::string(); }

} // namespace

// Rounds to whole percent: 1 of 3 gives 33%, 2 of 3 gives 67%. With a count of 0 the float
// division yields NaN or infinity rather than trapping, and the finite check turns that into 0%.
std::string QuizFormQuestionPanelView::ProgressText(int32_t progress, int32_t count) {
    const float value = static_cast<float>(progress) * 100.0f / static_cast<float>(count);
    const float shown = std::isfinite(value) ? value : 0.0f;
    return std::to_string(static_cast<long>(std::lround(shown))) + "%";
}

void QuizFormQuestionPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizFormPod = &provider.Get<QuizFormPod>();
    recievedPointPod = &provider.Get<points::RecievedPointPod>();
    // The two buttons differ only in where they lead: Close ends at the topics, Back at the form
    // list.
    if (quizFormExitButton) quizFormExitButton->AddListener([this] { ExitWithoutFinished(QuizFormExitType::Close); });
    if (quizFormBackButton) quizFormBackButton->AddListener([this] { ExitWithoutFinished(QuizFormExitType::Back); });
    // Answers live in the pod, not in this view, so they are cleared on moving to an unrelated
    // panel.
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            if (state == QuizPanelState::QuizFormQuestionPanel) {
                GetQuizFormQuestion();
            } else if (state != QuizPanelState::QuizFormResultPanel) {
                // The result screen still reads the finished form's total.
                quizFormPod->ResetScoreList();
            }
        })
        .AddTo(*this);
    // The maximum is stored before ShowProgress, which divides by it for the slider.
    quizFormPod->CurrentQuizFormQuestionCount.AsObservable()
        .Subscribe([this](int32_t count) {
            progressMaximum = count;
            ShowProgress();
        })
        .AddTo(*this);
    quizFormPod->CurrentQuizFormQuestionProgress.AsObservable().Subscribe([this](int32_t) { ShowProgress(); }).AddTo(*this);
}

// Text and slider show the same share on different scales: 3 of 12 gives 25% and 0.25. The slider
// guards against a zero count itself, as the text does in ProgressText.
void QuizFormQuestionPanelView::ShowProgress() {
    const int32_t progress = quizFormPod->CurrentQuizFormQuestionProgress.Value();
    if (progressText) progressText->SetText(ProgressText(progress, quizFormPod->CurrentQuizFormQuestionCount.Value()));
    if (progressSlider) {
        progressSlider->SetValue(progressMaximum > 0 ? static_cast<float>(progress) / static_cast<float>(progressMaximum) : 0.0f);
    }
}

// Also the retry after a failed load, so it starts from a cleared score list each time and shows
// the overlay again.
void QuizFormQuestionPanelView::GetQuizFormQuestion() {
    quizFormPod->ResetScoreList();
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    const auto& form = quizFormPod->CurrentSelectQuizFormList.Value();
    if (!category || !form) {
        platform::runtime::Log::Error("Quiz: the questions opened without a selected form");
        return;
    }
    APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizFormQuestionPanelView> self(this);
    // A copy, so that the header and description belong to the form that was requested even if the
    // selection changes before the answer comes.
    const QuizFormListBean selected = *form;
    quizFormPod->GetQuizFormQuestionData(category->uid, selected.uid)
        .Subscribe(
            [self, selected](const std::vector<QuizFormQuestionBean>& questions) {
                if (!self) return;
                if (self->headerText) self->headerText->SetText(selected.header);
                // Set before the answers are restored, so that their progress is measured against
                // this form's count and not the previous one's.
                self->quizFormPod->SetCurrentQuizFormQuestionCount(static_cast<int32_t>(questions.size()));
                if (self->descriptionText) self->descriptionText->SetText(selected.description);
                std::vector<QuizFormQuestionCellBean> items;
                for (const QuizFormQuestionBean& question : questions) items.emplace_back(QuizFormQuestionCellType::Question, question);
                // The finish item goes last, which keeps list index i equal to question i;
                // RestoreAnswers depends on that.
                QuizFormQuestionCellBean finish(QuizFormQuestionCellType::FinishedButton, std::nullopt);
                finish.FinishButtonCallback = [self] {
                    if (self) self->Finish();
                };
                items.push_back(std::move(finish));
                if (self->quizFormQuestionReuseScrollView) self->quizFormQuestionReuseScrollView->InitScrollview(std::move(items));
                // Needs the list filled first, as it reads both the items and the cells on screen.
                self->RestoreAnswers();
                APILoading::Instance().HideAPILoading(true);
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->GetQuizFormQuestion();
                });
            })
        .AddTo(*this);
}

// Replays the choices of the form's save entry. With choiceIDs {2, -1, 0} and only the first
// question on screen, question 1 gets a tap on its third button, question 2 stays open, and
// question 3 is recorded as AddScore(3, 0, score).
void QuizFormQuestionPanelView::RestoreAnswers() {
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    const auto& form = quizFormPod->CurrentSelectQuizFormList.Value();
    std::shared_ptr<UserQuizFormBean> save = category ? quizFormPod->FindSave(category->uid) : nullptr;
    // The entry points into the save, so the shared pointer above has to stay in scope while it is
    // used.
    const PointData* entry = save && form ? QuizFormPod::FindEntry(*save, form->uid) : nullptr;
    if (!entry || entry->points.empty() || !quizFormQuestionReuseScrollView) return;
    const std::vector<int32_t> choices = entry->choiceIDs;
    const auto& items = quizFormQuestionReuseScrollView->CellData();
    // Taken once: the cells on screen take the answer as a tap would; the rest are counted.
    const std::vector<QuizFormQuestionCellView*> cells = quizFormQuestionReuseScrollView->GetButtonSelectList();
    for (size_t i = 0; i < choices.size(); ++i) {
        const int32_t choice = choices[i];
        // -1 marks a question left unanswered; its position is kept so that later choices still
        // line up with their questions.
        if (choice == -1) continue;
        // Content changed since the save: positions and answers that no longer exist are skipped.
        if (i >= items.size() || !items[i].Data || choice < 0 ||
            static_cast<size_t>(choice) >= items[i].Data->choices.size()) {
            continue;
        }
        // The tap callback both records the score and highlights the button. The cell at index i
        // is taken to show question i, which holds while the list stands at its top.
        if (i < cells.size() && cells[i]) {
            const auto& buttons = cells[i]->GetChoiceList();
            if (static_cast<size_t>(choice) < buttons.size() && buttons[static_cast<size_t>(choice)]) {
                if (const auto& tap = buttons[static_cast<size_t>(choice)]->GetButtonCallback()) tap();
            }
            continue;
        }
        // Ids count from 1, hence i + 1. They match the cells' ids as long as the questions' order
        // numbers run 1, 2, 3 in list order; a cell scrolled in later then finds its answer in
        // SummaryScore. The score comes from the current content, not from the save.
        quizFormPod->AddScore(static_cast<int32_t>(i) + 1, choice, items[i].Data->choices[static_cast<size_t>(choice)].score);
    }
}

// Logs here and not in Save, so that a retried write does not log the finish again.
void QuizFormQuestionPanelView::Finish() {
    if (quizFormPod->IsQuizFormQuestionIsFinish.Value()) {
        QuizFormAnalytics::LogFinish(TitleOf(quizFormPod->CurrentSelectQuizCategory.Value()),
                                     TitleOf(quizFormPod->CurrentSelectQuizFormList.Value()), true);
        // The form points follow once the save is written (Save): the backend pays only for a
        // finished form it holds.
        Save(true, QuizFormExitType::None);
        return;
    }
    if (quizFormQuestionReuseScrollView) {
        // The pod's number counts from 1 like the answer ids, while the list counts from 0:
        // question 3 still open means index 2.
        quizFormQuestionReuseScrollView->ScrolledToIndex(quizFormPod->GetNotDoneCellIndexFromSummaryScoreList() - 1, 0)
            .Subscribe()
            .AddTo(*this);
    }
}

// With nothing answered there is nothing to ask about, so the popup is skipped and the exit takes
// the same path as a "no". Otherwise "yes" saves with the plain type, which keeps the answers.
void QuizFormQuestionPanelView::ExitWithoutFinished(QuizFormExitType type) {
    if (!quizFormPod->IsQuizFormQuestionIsFinish.Value() && quizFormPod->CurrentQuizFormQuestionProgress.Value() == 0) {
        ExitFromQuizTest(type);
        return;
    }
    platform::runtime::Handle<QuizFormQuestionPanelView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("quiz_form_save_title_text"), LocalizeManager::GetLocalize("quiz_form_save_desc_text"),
        [self, type] {
            if (!self) return;
            QuizFormAnalytics::LogFinish(TitleOf(self->quizFormPod->CurrentSelectQuizCategory.Value()),
                                         TitleOf(self->quizFormPod->CurrentSelectQuizFormList.Value()), false);
            self->Save(false, type);
        },
        [self, type] {
            if (self) self->ExitFromQuizTest(type);
        },
        LocalizeManager::GetLocalize("quiz_form_save_yes_text"), LocalizeManager::GetLocalize("quiz_form_save_no_text"));
}

// Turns the exit into its reset variant: Close becomes ResetBeforeQuit and Back becomes
// ResetBeforeBack. The destination stays the same, but Save then leaves the choices out.
void QuizFormQuestionPanelView::ExitFromQuizTest(QuizFormExitType type) {
    QuizFormAnalytics::LogFinish(TitleOf(quizFormPod->CurrentSelectQuizCategory.Value()),
                                 TitleOf(quizFormPod->CurrentSelectQuizFormList.Value()), false);
    if (type == QuizFormExitType::Close) {
        Save(false, QuizFormExitType::ResetBeforeQuit);
    } else if (type == QuizFormExitType::Back) {
        Save(false, QuizFormExitType::ResetBeforeBack);
    }
}

// Back and Close keep a half done form, the two reset types drop its choices, and None goes with a
// finished one.
void QuizFormQuestionPanelView::Save(bool isDone, QuizFormExitType exitType) {
    // Not the same test as saveChoice below: a finished form (None) saves its choices too, yet is
    // not one to resume, so only Back and Close set the latest form as unfinished.
    const bool keepsAnswers = exitType == QuizFormExitType::Back || exitType == QuizFormExitType::Close;
    if (keepsAnswers) {
        QuizSuggestionHooks::SetSaveLatestQuizFormFinish(false);
        QuizSuggestionHooks::StopResumeQuizForm();
    } else {
        QuizSuggestionHooks::SetSaveLatestQuizFormFinish(true);
    }
    APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizFormQuestionPanelView> self(this);
    // Repeats the whole of Save, so the record is built again from the pod's answers at that time.
    // It serves both the missing save and the failed write.
    auto retry = [self, isDone, exitType] {
        if (self) self->Save(isDone, exitType);
    };
    const bool saveChoice = exitType != QuizFormExitType::ResetBeforeBack && exitType != QuizFormExitType::ResetBeforeQuit;
    std::shared_ptr<UserQuizFormBean> save = quizFormPod->CreateSave(isDone, saveChoice);
    // Without a held save there is nothing to write, so this ends like a failed request: overlay
    // hidden, error shown, retry offered.
    if (!save) {
        APILoading::Instance().HideAPILoading(true, [] {});
        foundation::ErrorFactory::Instance().CheckErrorString(
            foundation::BackendErrorExtension::PlainError("No save of the selected category is held"), retry);
        return;
    }
    quizFormPod->SaveUserQuizFormSave(save)
        .Subscribe(
            [self, isDone, exitType](const std::shared_ptr<UserQuizFormBean>&) {
                APILoading::Instance().HideAPILoading(true);
                if (isDone) {
                    Go(RESULT_NODE);
                    // Navigation comes first, so the award's overlay and popup appear over the
                    // result screen. Going there leaves the pod's scores in place, unlike other
                    // panels.
                    if (self && exitType == QuizFormExitType::None) self->GetPoint();
                } else if (exitType == QuizFormExitType::Back || exitType == QuizFormExitType::ResetBeforeBack) {
                    Go(FORM_LIST_NODE);
                } else if (exitType == QuizFormExitType::Close || exitType == QuizFormExitType::ResetBeforeQuit) {
                    Go(TOPIC_NODE);
                }
            },
            [retry](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, retry);
            })
        .AddTo(*this);
}

// Separate from Save so that a failed award can be retried without writing the form again. The
// selected category and form must still be set; otherwise no request is made.
void QuizFormQuestionPanelView::GetPoint() {
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    const auto& form = quizFormPod->CurrentSelectQuizFormList.Value();
    if (!category || !form) return;
    // Names the form by its path: category c1 and form f2 give
    // "quizFormCategory/c1/quizFormList/f2".
    const std::string reference = "quizFormCategory/" + category->uid + "/quizFormList/" + form->uid;
    APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizFormQuestionPanelView> self(this);
    recievedPointPod->RecievedPoint(points::RewardPointType::QuizForm, reference)
        .Subscribe(
            [](int32_t points) {
                APILoading::Instance().HideAPILoading(true);
                // An award of 0 is a normal answer and shows no popup.
                if (points != 0) points::RecievedPointPanel::Instance().ShowRecievedPointPanel(points).Subscribe();
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->GetPoint();
                });
            })
        .AddTo(*this);
}

} // namespace quiz
