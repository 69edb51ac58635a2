/*
 * Runs the chat quiz as a chain of chat states. A situation is loaded as picture, then questions;
 * each question sets the state Question, and the subscription made in SpawnCell answers every
 * state with a bubble whose callback or timer sets the next one. After the last reply the next
 * button is enabled, and a press saves and either loads the next situation or finishes and asks
 * for the points. Work tied to the session ends on Leave, while the final write and the points
 * request are tied to the component and outlive the visit.
 */
#include "quiz/chat/QuizChatPanelView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/rx/FrameStreams.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "points/award/RewardPointType.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"
#include "quiz/chat/QuizChatAnalytics.h"
#include "quiz/chat/QuizChatGrow.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationsPod.h"

#include <chrono>
#include <type_traits>

namespace quiz {

namespace {

void Go(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

foundation::APILoading& Overlay() { return foundation::APILoading::Instance(); }

} // namespace

// Must run once the pods are available and before any other method, since the others use the pod
// pointers unchecked. The session is handed to the component's disposables, so it also ends with
// the component.
void QuizChatPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    recievedPointPod = &provider.Get<points::RecievedPointPod>();
    AddDisposable(session.AsDisposable());
    platform::runtime::Handle<QuizChatPanelView> self(this);
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([self](QuizPanelState state) {
            if (!self) return;
            if (state == QuizPanelState::QuizChatPanel) {
                // Set before the start, because the chat-state handler and the retries do nothing
                // while it is false.
                self->isShown = true;
                self->SetStartSituations();
            } else if (self->isShown) {
                self->Leave();
            }
        })
        .AddTo(*this);
    if (nextButton) nextButton->AddListener([self] {
        if (self) self->CheckAndSetNextSituation();
    });
    // The press itself only logs an unfinished quiz; the clean-up happens in Leave when the panel
    // state changes.
    if (exitButton) exitButton->AddListener([self] {
        if (self) QuizChatAnalytics::LogFinish(self->CategoryTitle(), false);
    });
    SpawnCell();
}

// isShown goes down first, so the return to Default and any late retry find the screen closed.
// Clearing the session drops what is pending but leaves it usable for the next visit.
void QuizChatPanelView::Leave() {
    isShown = false;
    session.Clear();
    ClearCells();
    quizPanelPod->SetCurrentChatState(QuizChatState::Default);
}

std::string QuizChatPanelView::CategoryTitle() const {
    const auto& category = quizSituationsPod->CurrentSituationsGroupData.Value();
    return category ? category->title : "";
}

void QuizChatPanelView::SetNextEnabled(bool enabled) {
    if (nextButton) nextButton->SetInteractable(enabled);
}

void QuizChatPanelView::GiveUp(const std::string& why) {
    platform::runtime::Log::Warning("Chat quiz: " + why + "; back to the categories");
    Go(CATEGORY_NODE);
}

// One question runs Question, Choice, ChoiceSelected, AnswerSelected. The robot's bubble leads to
// Choice after a further delay, the answer bubble's own timer leads to AnswerSelected, and the
// robot's reply leads to ChangeQuiz, which starts the next round. Subscribed once for the
// component's life, so isShown filters out changes made while another panel is open.
void QuizChatPanelView::SpawnCell() {
    platform::runtime::Handle<QuizChatPanelView> self(this);
    quizPanelPod->CurrentChatState.AsObservable()
        .Subscribe([self](QuizChatState state) {
            if (!self || !self->isShown) return;
            switch (state) {
            case QuizChatState::Default:
                break;
            case QuizChatState::Question:
                self->Spawn(self->botTemplate, [self] {
                    if (self) self->DelayWithAction([self] { self->quizPanelPod->SetCurrentChatState(QuizChatState::Choice); });
                });
                break;
            case QuizChatState::Choice:
                self->Spawn(self->choiceTemplate, [self] {
                    if (self) self->UpdateScrollbar();
                });
                break;
            case QuizChatState::ChoiceSelected:
                // The choices go with the tap: the answer takes their room.
                self->contentHeight -= self->choiceRoom;
                self->choiceRoom = 0;
                self->Spawn(self->answerTemplate, {});
                break;
            case QuizChatState::AnswerSelected:
                self->Spawn(self->botTemplate, [self] {
                    if (self) self->ChangeQuiz();
                });
                break;
            }
        })
        .AddTo(*this);
}

// Starts the visit afresh and is also the retry after a failed read, so it first drops everything
// an earlier attempt left behind.
void QuizChatPanelView::SetStartSituations() {
    QuizChatAnalytics::LogQuiz(CategoryTitle(), QuizChatAnalytics::STATUS_TAKE);
    session.Clear();
    ClearCells();
    // Subscribers hear only of changes, so passing through Default makes the coming Question count
    // as one, even if the chat had stopped in that state.
    quizPanelPod->SetCurrentChatState(QuizChatState::Default);
    SetNextEnabled(false);
    if (!quizSituationsPod->CurrentUserQuizChatBean) return GiveUp("no save to play");
    platform::runtime::Handle<QuizChatPanelView> self(this);
    quizSituationsPod->GetSituations()
        .Subscribe(
            [self](const std::vector<QuizSituationListBean>& situations) {
                if (!self) return;
                if (situations.empty()) return self->GiveUp("the category has no active situation");
                auto& save = *self->quizSituationsPod->CurrentUserQuizChatBean;
                // A save without a position begins at the first situation. This changes the bean
                // in memory; nothing is written here.
                if (save.currentSituation.empty()) save.currentSituation = situations.front().Uid;
                self->SetSituationsFromSave(save.currentSituation);
            },
            [self](std::exception_ptr error) {
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self && self->isShown) self->SetStartSituations();
                });
            })
        .AddTo(session);
}

void QuizChatPanelView::SetSituationsFromSave(const std::string& index) {
    // Checked before the overlay goes up, so giving up has no overlay to take down.
    if (!quizSituationsPod->SetCurrentSituationDataWithUid(index)) {
        return GiveUp("the saved situation " + index + " is no longer active");
    }
    Overlay().ShowAPILoading(true);
    platform::runtime::Handle<QuizChatPanelView> self(this);
    // The retry enters this method again, which looks up the situation and shows the overlay anew.
    ShowSituation([self, index] {
        if (self && self->isShown) self->SetSituationsFromSave(index);
    }, true);
}

void QuizChatPanelView::SetCurrentSituation(int index) {
    if (!quizSituationsPod->SetCurrentuizSituationsData(index)) {
        // CheckAndSetNextSituation arrives here with the overlay still up, so it must be hidden
        // before leaving for the categories.
        Overlay().HideAPILoading(true);
        return GiveUp("no situation at " + std::to_string(index));
    }
    platform::runtime::Handle<QuizChatPanelView> self(this);
    ShowSituation([self, index] {
        if (self && self->isShown) self->SetCurrentSituation(index);
    }, true);
}

// Loads in two steps, the picture first and the questions only after it has arrived. Both reads
// share one failure handler, whose retry repeats the whole situation, and both belong to the
// session.
void QuizChatPanelView::ShowSituation(std::function<void()> retry, bool overlayShown) {
    // A copy, because the callbacks run later and must keep to this situation whatever the pod
    // holds by then.
    const QuizSituationListBean situation = quizSituationsPod->CurrentSituationsData;
    if (headerText) headerText->SetText(situation.title);
    platform::runtime::Handle<QuizChatPanelView> self(this);
    auto fail = [self, retry](std::exception_ptr error) {
        foundation::ErrorFactory::Instance().CheckErrorString(error, retry);
    };
    foundation::DownloadManager::Instance()
        .GetTexture(situation.eventImage)
        .Subscribe(
            [self, situation, fail, overlayShown](const foundation::DownloadManager::TexturePtr& texture) {
                if (!self) return;
                if (overlayShown) Overlay().HideAPILoading(true);
                // The image is given only a sprite id, so the member holds the texture until the
                // next picture replaces it.
                self->picture = texture;
                // Without a texture the image is left untouched and the questions are still read.
                if (self->caseImage && texture) {
                    self->caseImage->SetSpriteId(texture->SpriteId());
                    self->caseImage->SetPreserveAspect(true);
                }
                self->quizSituationsPod->GetAllQuestionList(situation.Uid)
                    .Subscribe(
                        [self](const std::vector<QuizChatBean>& questions) {
                            if (!self) return;
                            if (questions.empty()) {
                                // Nothing to ask: the situation counts as played.
                                platform::runtime::Log::Warning("Chat quiz: a situation without active questions");
                                // No reply will come to enable the button, so it is enabled here;
                                // otherwise the user could not move on.
                                self->SetNextEnabled(true);
                                return;
                            }
                            self->SetCurrentQuiz(0);
                        },
                        fail)
                    .AddTo(self->session);
            },
            [fail, overlayShown](std::exception_ptr error) {
                if (overlayShown) Overlay().HideAPILoading(true, [] {});
                fail(error);
            })
        .AddTo(session);
}

void QuizChatPanelView::SetCurrentQuiz(int index) {
    // The data must be in the pod before the state changes, because the robot's bubble reads the
    // question text during its Init. An index the pod refuses leaves the state alone.
    if (!quizSituationsPod->SetCurrentQuizChatData(index)) return;
    quizPanelPod->SetCurrentChatState(QuizChatState::Question);
}

// With three questions, index 1 gives next = 2 and another round; index 2 gives 3, which is past
// the end, so the next button is enabled after the delay.
void QuizChatPanelView::ChangeQuiz() {
    const int next = quizSituationsPod->CurrentQuizChatIndex + 1;
    if (next < static_cast<int>(quizSituationsPod->QuizChatDataList.size())) {
        SetCurrentQuiz(next);
    } else if (quizPanelPod->CurrentChatState.Value() == QuizChatState::AnswerSelected) {
        platform::runtime::Handle<QuizChatPanelView> self(this);
        DelayWithAction([self] { self->SetNextEnabled(true); });
    }
}

// Works on the pod's own save through the shared pointer, so the new position is in memory before
// the write. The retry calls this method directly and does not need the disabled button. As the
// situation index has not moved after a failed write, it computes the same k again.
void QuizChatPanelView::CheckAndSetNextSituation() {
    auto save = quizSituationsPod->CurrentUserQuizChatBean;
    if (!save) return;
    // One press, one write: the button comes back with the next situation's last reply.
    SetNextEnabled(false);
    const int k = quizSituationsPod->CurrentSituationIndex + 1;
    platform::runtime::Handle<QuizChatPanelView> self(this);
    auto retry = [self] {
        if (self && self->isShown) self->CheckAndSetNextSituation();
    };
    // With three situations, index 1 gives k = 2 and loads the last one; index 2 gives k = 3 and
    // finishes the quiz.
    if (k < static_cast<int>(quizSituationsPod->SituationsDataList.size())) {
        // The old conversation goes before the write, and the bubbles' own timers go with it.
        // Default then lets the next situation's Question be heard as a change.
        ClearCells();
        quizPanelPod->SetCurrentChatState(QuizChatState::Default);
        save->currentSituation = quizSituationsPod->SituationsDataList[static_cast<size_t>(k)].Uid;
        Overlay().ShowAPILoading(true);
        quizSituationsPod->SaveUserQuizChatSave(save)
            .Subscribe(
                [self, k](const std::shared_ptr<UserQuizChatBean>& written) {
                    if (!self) return;
                    self->quizSituationsPod->CurrentUserQuizChatBean = written;
                    // The overlay stays up from the write into the loading of the next picture,
                    // which hides it.
                    self->SetCurrentSituation(k);
                },
                [retry](std::exception_ptr error) {
                    Overlay().HideAPILoading(true, [] {});
                    foundation::ErrorFactory::Instance().CheckErrorString(error, retry);
                })
            .AddTo(session);
        return;
    }
    QuizChatAnalytics::LogFinish(CategoryTitle(), true);
    Overlay().ShowAPILoading(true);
    save->isDone = true;
    // Tied to the component, not the session: Leave clears the session, and this write should
    // still be able to finish.
    quizSituationsPod->SaveUserQuizChatSave(save)
        .Subscribe(
            [self](const std::shared_ptr<UserQuizChatBean>& written) {
                if (!self) return;
                Overlay().HideAPILoading(true);
                // Stored before GetPoint, which takes the save's UID from the pod.
                self->quizSituationsPod->CurrentUserQuizChatBean = written;
                Go(RESULT_NODE);
                self->GetPoint();
            },
            [retry](std::exception_ptr error) {
                Overlay().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, retry);
            })
        .AddTo(*this);
}

void QuizChatPanelView::GetPoint() {
    auto save = quizSituationsPod->CurrentUserQuizChatBean;
    // The UID is entered before the request is sent, so a second call while it is running, or
    // after it has succeeded, returns at once. The set lives only as long as this component.
    if (!save || !awardedSaves.insert(save->UID).second) return;
    const auto& category = quizSituationsPod->CurrentSituationsGroupData.Value();
    const std::string reference = "quizSituationCategory/" + (category ? category->Uid : std::string());
    Overlay().ShowAPILoading(true);
    platform::runtime::Handle<QuizChatPanelView> self(this);
    // Copied for the failure path, since the pod may hold another save by the time the answer
    // arrives.
    const std::string uid = save->UID;
    recievedPointPod->RecievedPoint(points::RewardPointType::QuizChat, reference)
        .Subscribe(
            [](int points) {
                Overlay().HideAPILoading(true);
                // Zero points are a normal outcome and show no popup.
                if (points != 0) points::RecievedPointPanel::Instance().ShowRecievedPointPanel(points).Subscribe();
            },
            [self, uid](std::exception_ptr error) {
                Overlay().HideAPILoading(true, [] {});
                // Not credited: a retry may ask again.
                if (self) self->awardedSaves.erase(uid);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->GetPoint();
                });
            })
        .AddTo(*this);
}

// Places a bubble under the ones before it. With spacing 24, a first bubble 120 high sits at 0 and
// the next at -144. If the template or the parent is not set, nothing is created and doOnSpawn
// does not run, so the chain stops at this state.
template <class Bubble>
void QuizChatPanelView::Spawn(const foundation::ResourceTemplate<Bubble>& bubble, std::function<void()> doOnSpawn) {
    if (!bubble || !cellParent) return;
    Bubble& cell = bubble.Instantiate(&cellParent->GetSceneObject());
    platform::runtime::SceneObject& object = cell.GetSceneObject();
    // Init comes before the layout because Height() is valid only after it.
    cell.Init(std::move(doOnSpawn));
    auto& rect = platform::ui::RectTransform::Of(object);
    // Anchored across the parent's top edge with the pivot at the top centre: the zero width in
    // the size then means the parent's full width, and y counts down from the top.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, cell.Height()});
    rect.SetAnchoredPosition({0, -contentHeight});
    contentHeight += cell.Height() + spacing;
    // Decided at compile time: only the choice group records its room, as it is the only bubble
    // taken out of the stack again.
    if constexpr (std::is_same_v<Bubble, QuizChioceView>) choiceRoom = cell.Height() + spacing;
    QuizChatGrow::Grow(object);
    UpdateScrollbar();
}

// A public entry for robot bubbles into the private template, with the same placement.
void QuizChatPanelView::SpawnQuizChatCell(const foundation::ResourceTemplate<QuizChatBotView>& bubble,
                                          std::function<void()> doOnSpawn) {
    Spawn(bubble, std::move(doOnSpawn));
}

// The content is resized before scrolling, since the normalized position is relative to its
// height; 0 is the bottom, where the newest bubble stands.
void QuizChatPanelView::UpdateScrollbar() {
    if (!cellParent) return;
    cellParent->SetAnchors({0, 1}, {1, 1});
    cellParent->SetPivot({0.5f, 1});
    cellParent->SetSizeDelta({0, contentHeight});
    if (scrollbarRect) scrollbarRect->SetVerticalNormalizedPosition(0);
}

void QuizChatPanelView::ClearCells() {
    if (cellParent) {
        for (const auto& child : cellParent->GetSceneObject().Children()) child->Destroy();
    }
    contentHeight = 0;
    // Reset together with the height, so a removed choice group is not subtracted from the next
    // conversation.
    choiceRoom = 0;
    UpdateScrollbar();
}

// The delay belongs to the session, so leaving the screen or restarting the chat cancels the
// action. An empty action is allowed and does nothing.
void QuizChatPanelView::DelayWithAction(std::function<void()> doAction) {
    platform::runtime::Handle<QuizChatPanelView> self(this);
    platform::rx::Timer(std::chrono::milliseconds(DELAY_MILLIS))
        .Subscribe([self, doAction](platform::rx::Unit) {
            if (self && doAction) doAction();
        })
        .AddTo(session);
}

} // namespace quiz
