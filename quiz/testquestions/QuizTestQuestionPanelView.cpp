/*
 * Runs one attempt at a test, from loading its questions to saving the answers and claiming
 * points. When the panel state turns to the question panel, the questions are loaded, put into the
 * list and overlaid with the answers of the save held in the pod. Finish and the two exit buttons
 * all end in Save, whose exit type decides whether the answers are kept and which screen follows.
 * The score list, the count and the current save live in QuizTestPod, shared with the cells. A
 * failed request offers a retry that repeats the same step.
 */
#include "quiz/testquestions/QuizTestQuestionPanelView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/dialogs/AlertDialog.h"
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
#include "quiz/formquestions/QuizFormQuestionPanelView.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/shell/QuizSuggestionHooks.h"
#include "quiz/testanswers/QuizTestAnalytics.h"
#include "quiz/testanswers/QuizTestPod.h"
#include "quiz/testquestions/QuizTestQuestionCellView.h"
#include "quiz/testquestions/QuizTestQuestionReuseScrollView.h"

#include <algorithm>

namespace quiz {

namespace {

using foundation::APILoading;
using foundation::LocalizeManager;
using platform::runtime::Handle;

void Go(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

// Gives an empty title when no test is selected, so logging needs no check of its own.
std::string TitleOf(const QuizTestPod& pod) {
    const auto& test = pod.CurrentSelectQuizTestCategory.Value();
    return test ? test->title : std::string();
}

} // namespace

// Meant to run once: the listeners are added without removing earlier ones, so a second call would
// make each tap exit twice. The pods are fetched first because the listeners and subscriptions use
// them.
void QuizTestQuestionPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizTestPod = &provider.Get<QuizTestPod>();
    recievedPointPod = &provider.Get<points::RecievedPointPod>();
    if (quizTestExitButton) quizTestExitButton->AddListener([this] { ExitWithoutFinished(QuizTestExitType::Close); });
    if (quizTestBackButton) quizTestBackButton->AddListener([this] { ExitWithoutFinished(QuizTestExitType::Back); });
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            // Every change to this state loads the questions afresh, also for a test that was
            // opened before.
            if (state == QuizPanelState::QuizTestQuestionPanel) GetQuizTestQuestion();
        })
        .AddTo(*this);
    quizTestPod->CurrentQuizTestQuestionCount.AsObservable().Subscribe([this](int32_t) { ShowProgress(); }).AddTo(*this);
    quizTestPod->CurrentQuizTestQuestionProgress.AsObservable().Subscribe([this](int32_t) { ShowProgress(); }).AddTo(*this);
}

// Runs on a change of either the count or the progress, so it reads both anew. Progress 3 of count
// 12 sets the slider to 0.25; a count of 0 gives 0 instead of a division by zero.
void QuizTestQuestionPanelView::ShowProgress() {
    const int32_t progress = quizTestPod->CurrentQuizTestQuestionProgress.Value();
    const int32_t count = quizTestPod->CurrentQuizTestQuestionCount.Value();
    if (progressText) progressText->SetText(QuizFormQuestionPanelView::ProgressText(progress, count));
    // The slider runs from 0 to the count.
    if (progressSlider) progressSlider->SetValue(count > 0 ? static_cast<float>(progress) / static_cast<float>(count) : 0.0f);
}

void QuizTestQuestionPanelView::GetQuizTestQuestion() {
    const auto& test = quizTestPod->CurrentSelectQuizTestCategory.Value();
    if (!test) {
        platform::runtime::Log::Error("Quiz: the test questions opened without a selected test");
        return;
    }
    // Copied, so the calls below don't depend on a reference into the pod's current selection.
    const QuizTestCategoryBean selected = *test;
    QuizTestAnalytics::LogQuiz(selected.title, QuizTestAnalytics::STATUS_TAKE);
    // Clears the answers of an earlier attempt before the cells look any up; saved ones come back
    // through RestoreAnswers once the list is filled.
    quizTestPod->ResetScoreList();
    APILoading::Instance().ShowAPILoading(true);
    if (headerText) headerText->SetText(selected.header);
    if (descriptionText) descriptionText->SetText(selected.description);
    Handle<QuizTestQuestionPanelView> self(this);
    quizTestPod->GetQuizTestListData(selected.uid)
        .Subscribe(
            [self](const std::vector<QuizTestQuestionBean>& questions) {
                if (!self) return;
                const auto count = static_cast<int32_t>(questions.size());
                self->quizTestPod->SetCurrentQuizTestQuestionCount(count);
                std::vector<QuizTestQuestionCellBean> items;
                for (int32_t i = 0; i < count; ++i) {
                    // With three questions, indexes 0 and 1 are plain and index 2 carries the
                    // finish button. With none, no item is made.
                    const bool last = i + 1 == count;
                    QuizTestQuestionCellBean item(last ? QuizTestQuestionCellType::FinishedButton : QuizTestQuestionCellType::Question,
                                                  questions[static_cast<size_t>(i)]);
                    if (last) {
                        item.FinishButtonCallBack = [self] {
                            if (self) self->Finish();
                        };
                    }
                    items.push_back(std::move(item));
                }
                // Has to come before RestoreAnswers, which reads the items and cells of this list.
                if (self->quizTestQuestionReuseScrollView) self->quizTestQuestionReuseScrollView->InitScrollview(std::move(items));
                // The save isn't fetched here: it is whatever the pod already holds. An empty
                // choice list, as a discarded attempt leaves behind, restores nothing.
                const auto& save = self->quizTestPod->currentUserQuizTestBean;
                if (save && !save->choiceIDs.empty()) self->RestoreAnswers();
                APILoading::Instance().HideAPILoading(true);
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    // Starts over from the top, so the score list is cleared again before the new
                    // load.
                    if (self) self->GetQuizTestQuestion();
                });
            })
        .AddTo(*this);
}

// Puts saved choices back by position, where -1 means unanswered: {2, -1, 0} answers question 1
// with choice 2 and question 3 with choice 0. A cell that shows the question runs its load action,
// which stores the score and marks the button. For the others only the score is stored, and the
// cell marks it when UpdateContent finds it.
void QuizTestQuestionPanelView::RestoreAnswers() {
    if (!quizTestQuestionReuseScrollView) return;
    const std::vector<int32_t> choices = quizTestPod->currentUserQuizTestBean->choiceIDs;
    const auto& items = quizTestQuestionReuseScrollView->CellData();
    const std::vector<QuizTestQuestionCellView*> cells = quizTestQuestionReuseScrollView->GetButtonSelectList();
    for (size_t i = 0; i < choices.size(); ++i) {
        const int32_t choice = choices[i];
        if (choice == -1) continue;
        // Content changed since the save: positions and choices that no longer exist are skipped.
        if (i >= items.size() || choice < 0 || static_cast<size_t>(choice) >= items[i].Data.choices.size()) continue;
        // Scores are keyed from 1, the same number the cell holds as cellID.
        const auto number = static_cast<int32_t>(i) + 1;
        QuizTestQuestionCellView* cell = i < cells.size() ? cells[i] : nullptr;
        // Cells are reused, so the one in this slot may show another item. Its load action scores
        // under its own cellID, which would put the answer on the wrong question.
        if (cell && cell->dataIndex == static_cast<int>(i) && static_cast<size_t>(choice) < cell->GetChoiceList().size()) {
            const auto& button = cell->GetChoiceList()[static_cast<size_t>(choice)];
            if (button && button->GetButtonCallback()) {
                button->GetButtonCallback()();
                continue;
            }
        }
        quizTestPod->AddScore(number, choice, items[i].Data.choices[static_cast<size_t>(choice)].score);
    }
}

// Saves a complete attempt, or else scrolls to the first question that the pod reports as open.
void QuizTestQuestionPanelView::Finish() {
    // The flag alone is not trusted: a done attempt is written only with every question answered.
    if (quizTestPod->IsQuizTestQuestionIsFinish.Value() && quizTestPod->GetNotDoneCellIndexFromSummaryScoreList() == 0) {
        QuizTestAnalytics::LogFinish(TitleOf(*quizTestPod), true);
        // The points follow once the attempt is written (Save): the backend pays only for a
        // finished attempt it holds.
        Save(true, QuizTestExitType::None);
        return;
    }
    if (quizTestQuestionReuseScrollView) {
        // The pod's number counts from 1 and the list from 0: question 4 scrolls to item 3. Here 0
        // means that no question is open, and the lower bound of 1 keeps the index from becoming
        // -1.
        const int32_t first = std::max(quizTestPod->GetNotDoneCellIndexFromSummaryScoreList(), 1);
        quizTestQuestionReuseScrollView->ScrollToItem(first - 1);
    }
}

// With no answer given there is nothing to ask about, so it leaves at once. Otherwise yes saves
// the answers under the plain Back or Close type, and no goes through ExitFromQuizTest, which
// discards them.
void QuizTestQuestionPanelView::ExitWithoutFinished(QuizTestExitType type) {
    if (!quizTestPod->IsQuizTestQuestionIsFinish.Value() && quizTestPod->CurrentQuizTestQuestionProgress.Value() == 0) {
        ExitFromQuizTest(type);
        return;
    }
    Handle<QuizTestQuestionPanelView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("quiz_test_save_title_text"), LocalizeManager::GetLocalize("quiz_test_save_desc_text"),
        [self, type] {
            if (!self) return;
            // Logged here because this path calls Save directly; ExitFromQuizTest logs for the
            // other one.
            QuizTestAnalytics::LogFinish(TitleOf(*self->quizTestPod), false);
            self->Save(false, type);
        },
        [self, type] {
            if (self) self->ExitFromQuizTest(type);
        },
        LocalizeManager::GetLocalize("quiz_test_save_yes_text"), LocalizeManager::GetLocalize("quiz_test_save_no_text"));
}

// Turns the way out into its discarding form. Discarding still writes a save, with an empty choice
// list, so answers kept from an earlier visit are replaced too. Types other than Close and Back
// are logged but neither saved nor followed by a change of screen.
void QuizTestQuestionPanelView::ExitFromQuizTest(QuizTestExitType type) {
    QuizTestAnalytics::LogFinish(TitleOf(*quizTestPod), false);
    if (type == QuizTestExitType::Close) {
        Save(false, QuizTestExitType::ResetBeforeQuit);
    } else if (type == QuizTestExitType::Back) {
        Save(false, QuizTestExitType::ResetBeforeBack);
    }
}

// Writes the attempt and changes the screen only after the write succeeds, so a failure leaves the
// user on the questions with the answers still in the pod.
void QuizTestQuestionPanelView::Save(bool isDone, QuizTestExitType exitType) {
    // Back and Close are the two ways out that keep a partial attempt. None and both reset types
    // report the latest test as finished.
    const bool keepsAnswers = exitType == QuizTestExitType::Back || exitType == QuizTestExitType::Close;
    if (keepsAnswers) {
        QuizSuggestionHooks::SetSaveLatestQuizTestFinish(false);
        QuizSuggestionHooks::StopResumeQuizTest();
    } else {
        QuizSuggestionHooks::SetSaveLatestQuizTestFinish(true);
    }
    APILoading::Instance().ShowAPILoading(true);
    // A reference to the pod's own pointer: a save created below is in the pod at once, and a
    // retry updates it instead of making a second one.
    std::shared_ptr<UserQuizTestBean>& save = quizTestPod->currentUserQuizTestBean;
    if (!save) {
        const auto& test = quizTestPod->CurrentSelectQuizTestCategory.Value();
        // The clock is read only when a save is created; an existing one gets no new time here.
        // The zero, the false and the empty list are placeholders overwritten just below.
        save = std::make_shared<UserQuizTestBean>(foundation::DeviceClock::Now(), 0, test ? test->uid : std::string(), false,
                                                  std::vector<int32_t>{});
    }
    save->isDone = isDone;
    save->point = quizTestPod->GetQuizTestQuestionPoint();
    const bool reset = exitType == QuizTestExitType::ResetBeforeBack || exitType == QuizTestExitType::ResetBeforeQuit;
    save->choiceIDs = reset ? std::vector<int32_t>{} : quizTestPod->ChoiceIDs();

    Handle<QuizTestQuestionPanelView> self(this);
    quizTestPod->SaveUserQuizTestSave(save)
        .Subscribe(
            [self, exitType](const std::shared_ptr<UserQuizTestBean>& written) {
                APILoading::Instance().HideAPILoading(true);
                if (!self) return;
                // The pod takes over the save that came back, so the next Save works on that one.
                self->quizTestPod->currentUserQuizTestBean = written;
                // A finished attempt goes to the result screen, both Back types to the test list
                // and both Close types to the topics. An unfinished one with type None stays where
                // it is.
                if (written->isDone) {
                    Go(RESULT_NODE);
                    if (exitType == QuizTestExitType::None) self->GetPoint();
                } else if (exitType == QuizTestExitType::Back || exitType == QuizTestExitType::ResetBeforeBack) {
                    Go(TEST_LIST_NODE);
                } else if (exitType == QuizTestExitType::Close || exitType == QuizTestExitType::ResetBeforeQuit) {
                    Go(TOPIC_NODE);
                }
            },
            // The retry keeps the way the user chose to leave: a retried "leave, discard" still
            // discards and a retried "leave, keep" still leaves.
            [self, isDone, exitType](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, isDone, exitType] {
                    if (self) self->Save(isDone, exitType);
                });
            })
        .AddTo(*this);
}

// Asks for the points of the finished test under a reference built from its uid: uid "abc" gives
// "quizTestCategory/abc". A retry repeats only this request, not the save before it.
void QuizTestQuestionPanelView::GetPoint() {
    const auto& test = quizTestPod->CurrentSelectQuizTestCategory.Value();
    if (!test) return;
    const std::string reference = "quizTestCategory/" + test->uid;
    APILoading::Instance().ShowAPILoading(true);
    Handle<QuizTestQuestionPanelView> self(this);
    recievedPointPod->RecievedPoint(points::RewardPointType::QuizTest, reference)
        .Subscribe(
            [](int32_t points) {
                APILoading::Instance().HideAPILoading(true);
                // A result of 0 shows no panel, and the user simply stays on the result screen.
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
