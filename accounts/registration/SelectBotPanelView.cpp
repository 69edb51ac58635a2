/*
 * Runs the robot choice and the end of a registration. Login state changes start and stop a
 * per-frame swipe watch; arrows and swipes change only the gender in RegisterPod, and the
 * subscription to that gender moves the robots. The next button starts a chain in which Register
 * creates the account, GetPoint claims the award and LoadHome leaves the scene. A refusal that new
 * input can cure leads back to the e-mail and password step, while a failed award still leaves a
 * way home. Init must run first, because the handlers use the pods it stores.
 */
#include "accounts/registration/SelectBotPanelView.h"

#include "accounts/registration/AwardErrorRule.h"
#include "accounts/registration/RegisterPod.h"
#include "accounts/registration/RegistrationAward.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/backend/AuthError.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace accounts {

using foundation::APILoading;
using foundation::LocalizeManager;
using platform::backend::AuthError;
using platform::runtime::Handle;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;
namespace rx = platform::rx;

namespace {

// A refusal of the account that the user can mend on the e-mail and password step: the dialog
// that says so, and the field whose check it fails (none: the address is taken).
struct Refusal {
    // Matched through AuthError::NameOf, since the error that arrives carries the code's name as
    // its message and not the number.
    int code;
    const char* titleKey;
    const char* messageKey;
    const char* buttonKey;
    // A pointer to member, so that the table can be constexpr without a RegisterPod;
    // LeadBackToMend applies it to the live pod with ->*.
    RegisterPod::BoolStream RegisterPod::*field;
};
// A missing address shares the dialog of an invalid one, and a missing password that of a weak
// one. A code without a row here falls through to the general error dialog in Register.
constexpr Refusal REFUSALS[] = {
    {AuthError::EMAIL_ALREADY_IN_USE, "register_error_used_email_header_text", "register_error_used_email_desc_text",
     "register_error_used_email_confirm_button_text", nullptr},
    {AuthError::INVALID_EMAIL, "register_error_invalid_email_header_text", "register_error_invalid_email_desc_text",
     "register_error_fix_button_text", &RegisterPod::IsEmailProperty},
    {AuthError::MISSING_EMAIL, "register_error_invalid_email_header_text", "register_error_invalid_email_desc_text",
     "register_error_fix_button_text", &RegisterPod::IsEmailProperty},
    {AuthError::WEAK_PASSWORD, "register_error_weak_password_header_text", "register_error_weak_password_desc_text",
     "register_error_fix_button_text", &RegisterPod::IsPasswordProperty},
    {AuthError::MISSING_PASSWORD, "register_error_weak_password_header_text", "register_error_weak_password_desc_text",
     "register_error_fix_button_text", &RegisterPod::IsPasswordProperty},
};

// A press and release on the same point has length 0; without the test the division 0 / 0 would
// give NaN.
Vector2 Normalized(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? Vector2{v.x / length, v.y / length} : Vector2{};
}

} // namespace

// Replaces the header's default of 0 with 0.3, which MoveBot hands to both of its tweens.
SelectBotPanelView::SelectBotPanelView() : speedBot(SPEED_BOT) {}

void SelectBotPanelView::Init(LoginPod& login, RegisterPod& registration) {
    loginPod = &login;
    registerPod = &registration;

    loginPod->state.AsObservable()
        .Subscribe([this](LoginState state) {
            if (state == panelState) {
                StartSwipeWatch();
            } else {
                EndSwipeWatch();
            }
            // Back at the login state the choice returns to the male robot, so a female robot
            // picked in an abandoned registration does not carry over to the next one.
            if (state == LoginState::Login) {
                registerPod->ChangeBot(foundation::BotGender::Male);
            }
        })
        .AddTo(*this);
    if (nextButton) {
        nextButton->AddListener([this] { Register(); });
    }
    // The one route to PlaceBots: the arrows and the swipe change the gender and leave the moving
    // to this subscription.
    registerPod->gender.AsObservable().Subscribe([this](foundation::BotGender gender) { PlaceBots(gender); }).AddTo(*this);
    if (rightButton) {
        rightButton->AddListener([this] { registerPod->ChangeBot(foundation::BotGender::Female); });
    }
    if (leftButton) {
        leftButton->AddListener([this] { registerPod->ChangeBot(foundation::BotGender::Male); });
    }
}

// The watch is not bound to the component with AddTo as the other subscriptions are, and its
// lambda holds a raw this, so it has to be disposed here.
void SelectBotPanelView::OnDestroy() { EndSwipeWatch(); }

// Ending a running watch first keeps a repeated entry from leaving two of them. Clearing isSwiping
// drops a press from an earlier visit, whose release would otherwise count as a swipe now.
void SelectBotPanelView::StartSwipeWatch() {
    EndSwipeWatch();
    isSwiping = false;
    swipeWatch = rx::EveryUpdate().Subscribe([this](int64_t) { WatchSwipe(); });
}

// The optional is emptied after the disposal because IsSwipeWatchRunning reads it; a second call
// finds it empty and does nothing.
void SelectBotPanelView::EndSwipeWatch() {
    if (swipeWatch) {
        swipeWatch->Dispose();
        swipeWatch.reset();
    }
}

void SelectBotPanelView::WatchSwipe() {
    const platform::runtime::Input& input = GetRuntime().GetInput();
    // Only the press is tested against the rectangle; the release may lie anywhere. Without
    // botLimitButton no swipe can begin.
    if (input.PointerDownThisFrame() && botLimitButton && botLimitButton->ContainsScreenPoint(input.PointerPosition())) {
        isSwiping = true;
        firstPressPos = input.PointerPosition();
    }
    if (input.PointerUpThisFrame() && isSwiping) {
        secondPressPos = input.PointerPosition();
        currentSwip = Normalized(secondPressPos - firstPressPos);
        // From (300, 200) to (200, 220) the direction is about (-0.98, 0.20), which is horizontal
        // and to the left, so the female robot is chosen. With the release at (200, 260) y is
        // about 0.51 and the swipe is ignored. No minimum distance applies, as only the direction
        // is kept.
        const bool horizontal = currentSwip.y > -SWIPE_Y_LIMIT && currentSwip.y < SWIPE_Y_LIMIT;
        if (currentSwip.x < 0 && horizontal) {
            registerPod->ChangeBot(foundation::BotGender::Female);
        }
        if (currentSwip.x > 0 && horizontal) {
            registerPod->ChangeBot(foundation::BotGender::Male);
        }
        // Cleared for a rejected direction too, so one press gives at most one change.
        isSwiping = false;
    }
}

// The chosen robot goes to marker 1 and the other to its own side, male to 0 and female to 2. The
// last argument stays the same for a given robot, so that a new move finds the tweens of that
// robot's previous one.
void SelectBotPanelView::PlaceBots(foundation::BotGender gender) {
    if (gender == foundation::BotGender::Female) {
        MoveBot(femaleBot, 1, 2);
        MoveBot(maleBot, 0, 0);
    } else {
        MoveBot(maleBot, 1, 0);
        MoveBot(femaleBot, 2, 2);
    }
}

// slot is the first of two neighbouring entries in botTweens: 2 means position in 2 and scale in
// 3. It is not range-checked, so callers must pass 0 or 2. An unset robot or marker leaves the
// scene as it is.
void SelectBotPanelView::MoveBot(const Handle<SceneObject>& bot, size_t marker, size_t slot) {
    if (!bot || marker >= botPositon.size() || !botPositon[marker]) {
        return;
    }
    // A robot already on its way goes to the new marker from where it stands.
    botTweens[slot].Kill();
    botTweens[slot + 1].Kill();
    // The tweens outlive this call, so their lambdas hold a copy of the handle and not the
    // reference parameter.
    Handle<SceneObject> target = bot;
    // The marker is read once, at the start; moving it later does not redirect a running tween.
    const Vector2 position = botPositon[marker]->WorldPosition();
    const Vector2 scale = botPositon[marker]->LocalScale();
    auto& move = platform::tween::Tweens::To<Vector2>(
        [target] { return target ? target->WorldPosition() : Vector2{}; },
        [target](Vector2 value) {
            if (target) target->SetWorldPosition(value);
        },
        position, speedBot);
    move.SetLink(*bot.Get());
    auto& grow = platform::tween::Tweens::To<Vector2>(
        [target] { return target ? target->LocalScale() : Vector2{}; },
        [target](Vector2 value) {
            if (target) target->SetLocalScale(value);
        },
        scale, speedBot);
    grow.SetLink(*bot.Get());
    botTweens[slot] = move;
    botTweens[slot + 1] = grow;
}

// On success the overlay stays up and GetPoint takes it down, so it covers both requests.
void SelectBotPanelView::Register() {
    APILoading::Instance().ShowAPILoading(true);
    Handle<SelectBotPanelView> self(this);
    registerPod->Register(loginPod->IsRegistedFacebook, loginPod->IsRegisterdApple)
        .Subscribe(
            [self](rx::Unit) {
                if (self) {
                    self->GetPoint();
                }
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                // Tried before the general dialog, whose retry would only send the same refused
                // address or password again.
                if (self && self->LeadBackToMend(error)) {
                    return;
                }
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) {
                        self->Register();
                    }
                });
            })
        .AddTo(*this);
}

bool SelectBotPanelView::LeadBackToMend(std::exception_ptr error) {
    // The registration service names the auth service's refusal by its code's name.
    const std::string name = foundation::BackendErrorExtension::MessageOf(error);
    // The whole message must equal the code's name, and the first matching row ends the search.
    for (const Refusal& refusal : REFUSALS) {
        if (name != AuthError::NameOf(refusal.code)) {
            continue;
        }
        platform::runtime::Log::Warning("SelectBotPanelView: the account was refused (" + name +
                                        "); back to the e-mail and password step");
        // The fields there keep their text, since that step empties them on LoginState::Login and
        // not on a return from here.
        LoginGraphStateController::Instance().GotoNodeByName(SET_PASSWORD_NODE);
        // WEAK_PASSWORD, for instance, sets IsPasswordProperty to false. A taken address is well
        // formed and fails no check, so its row has no field and only the dialog tells the user.
        if (refusal.field) {
            // Its line shows and the step's next button waits for a new value.
            (registerPod->*refusal.field).OnNext(false);
        }
        foundation::AlertDialog::ShowConfirmPopup(LocalizeManager::GetLocalize(refusal.titleKey),
                                                  LocalizeManager::GetLocalize(refusal.messageKey), {},
                                                  LocalizeManager::GetLocalize(refusal.buttonKey));
        return true;
    }
    return false;
}

// Separate from Register so that a retry after a failed award claims again without creating the
// account a second time.
void SelectBotPanelView::GetPoint() {
    Handle<SelectBotPanelView> self(this);
    const RegistrationAward& award = RegistrationAward::Current();
    if (!award.claim) {
        platform::runtime::Log::Error("SelectBotPanelView: no registration award is set up; going on without points");
        APILoading::Instance().HideAPILoading(true);
        LoadHome(0);
        return;
    }
    award.claim()
        .Subscribe(
            [self](int32_t point) {
                APILoading::Instance().HideAPILoading(true);
                if (self) {
                    self->LoadHome(point);
                }
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                if (self) {
                    self->ShowAwardError(error);
                }
            })
        .AddTo(*this);
}

void SelectBotPanelView::ShowAwardError(std::exception_ptr error) {
    // The account and its document exist: whatever the award's error, the dialog offers the way
    // on to the home scene beside the retry.
    const auto* coded = foundation::BackendErrorExtension::FindFirst<foundation::ErrorObject>(error);
    // An error that carries no ErrorObject is shown under the default code.
    const int code = coded ? coded->ErrorCode() : foundation::ErrorCodeBand::DEFAULT;
    Handle<SelectBotPanelView> self(this);
    foundation::ErrorFactory::Instance().ShowError(
        true, awardErrorRule, std::to_string(code), foundation::ErrorFactory::HEADER,
        foundation::BackendErrorExtension::MessageOf(error),
        [self] {
            if (self) {
                self->GetPoint();
            }
        },
        [self] {
            if (self) {
                self->LoadHome(0);
            }
        });
}

// With 0 points the callback stays empty and no popup follows. With 50 it keeps just the number,
// not the panel, and looks up show when it runs, skipping it if unset.
void SelectBotPanelView::LoadHome(int32_t point) {
    std::function<void()> callback;
    if (point != 0) {
        callback = [point] {
            if (const auto& show = RegistrationAward::Current().show) {
                show(point);
            }
        };
    }
    foundation::SceneLoaderWithSplash::Instance().StartLoadScene(HOME_SCENE, callback, false);
}

} // namespace accounts
