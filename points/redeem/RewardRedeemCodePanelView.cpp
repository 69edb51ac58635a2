/*
 * Binds the redeem panel to three streams in Init: the selected reward, the panel state and the
 * redeem code. Entering the code panel fills in the title and picture and starts the pod's
 * countdown, while an arriving code renders both images and rebinds the copy buttons. Rendering
 * ends later than the call that starts it, so each image has a serial disposable for the work
 * under way and a sprite id that this view must remove from SpriteStore. Init has to run first, as
 * it looks up the pods that the other steps use.
 */
#include "points/redeem/RewardRedeemCodePanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/dialogs/Toast.h"
#include "foundation/downloads/PictureLoader.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/codes/CodeRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/redeem/RewardRedeemCodePanelPod.h"

#include <algorithm>
#include <cstdio>

namespace points {

using foundation::LocalizeManager;

// Sizes in pixels asked of the renderer, not sizes on screen: ShowCode doubles them, so a QR image
// 250 pixels wide takes 500 logical units.
RewardRedeemCodePanelView::RewardRedeemCodePanelView()
    : qrCodeWidth(250), qrCodeHeight(250), barCodeWidth(342), barCodeHeight(151) {}

// Negative input shows as 00:00. Minutes come from whole division: 125 gives "02:05" and 3725
// gives "62:05", with no hours part.
std::string RewardRedeemCodePanelView::CountdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void RewardRedeemCodePanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    rewardRedeemCodePanelPod = &provider.Get<RewardRedeemCodePanelPod>();
    rewardPanelPod = &provider.Get<RewardPanelPod>();
    userPod = &provider.Get<accounts::UserPod>();
    // Keeps a copy of the selected reward for EnterPanel, which reads its title, countdown and
    // picture. The selection therefore has to be published before the state that opens the panel.
    rewardPanelPod->CurrentSelectRewardCellData.AsObservable()
        .Subscribe([this](const RewardBean& bean) { rewardBean = bean; })
        .AddTo(*this);
    rewardPanelPod->CurrentRewardPanelState.AsObservable()
        .Subscribe([this](RewardPanelState state) {
            if (state == RewardPanelState::RewardCodePanel) {
                // Set before EnterPanel starts the countdown, so that the leaving branch and
                // OnDestroy know there is one to stop.
                inPanel = true;
                EnterPanel();
            } else if (inPanel) {
                // Left another way than by the close button or the end: a countdown left running
                // would later pull the screen back to the list.
                inPanel = false;
                rewardRedeemCodePanelPod->StopCountDown();
                // A stopped countdown sends no completion, so nothing else would undo these
                // bindings. Dropping them also gives up the view's hold on the bean.
                countdownView.Set(platform::rx::Disposable());
            }
        })
        .AddTo(*this);
    GetUserData();
    // The pod's subject does not keep a code for later subscribers, so this must be in place
    // before SetRedeemCode is called.
    rewardRedeemCodePanelPod->redeemCodeSubject.AsObservable()
        .Subscribe([this](const std::string& code) { UpdateViewOnGenerateRedeemCode(code); })
        .AddTo(*this);
    AddCloseButtonListener();
}

// Resets the panel for the current rewardBean. The QR tab is chosen on each entry, whichever tab
// was open before; the code images are left to UpdateViewOnGenerateRedeemCode.
void RewardRedeemCodePanelView::EnterPanel() {
    if (titleText) titleText->SetText(rewardBean.title);
    StartCountDownTime(rewardBean.countdown);
    SetActiveContentQRCode(true);
    SetActiveQRAndSetColor(true);
    SetActiveBarCodeAndSetColor(false);
    DownloadSprite();
}

// Picks the figure to show from the user's botGender. A failed read goes to the error rules, whose
// retry calls this method again.
void RewardRedeemCodePanelView::GetUserData() {
    auto alive = platform::runtime::Handle<RewardRedeemCodePanelView>(this);
    userPod->GetUserData(false)
        .Subscribe(
            [this](const std::shared_ptr<accounts::UserBean>& user) {
                // A null user counts as not male, so exactly one of the two figures is switched on
                // even without user data.
                const bool male = user && user->botGender == foundation::BotGender::Male;
                if (maleFigure) maleFigure->SetActive(male);
                if (femaleFigure) femaleFigure->SetActive(!male);
            },
            [alive](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // The retry may be run after the view is gone, so it goes through the handle and
                // does nothing when the handle is empty.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [alive] {
                    if (auto* view = alive.Get()) view->GetUserData();
                });
            })
        .AddTo(*this);
}

// The serial slot replaces the download of an earlier entry, and texture belongs to the view so
// that it stays held while the picture is shown.
void RewardRedeemCodePanelView::DownloadSprite() {
    download.Set(foundation::PictureLoader::Instance().Show(rewardBean.imageUrl, thumbnailImage, texture));
}

// Binds the text and the end of a fresh countdown to this view. With time 90 the bean steps from
// 90 to 0 in 90 ticks and the last one also navigates to the list; with time 0 the first tick, a
// second later, already ends it.
void RewardRedeemCodePanelView::StartCountDownTime(int time) {
    auto countdown = rewardRedeemCodePanelPod->CountDownTime(time, 0);
    platform::rx::CompositeDisposable bound;
    countdown->CurrentTime.AsObservable()
        .Subscribe([this](int seconds) {
            if (countDownText) countDownText->SetText(CountdownText(seconds));
        })
        .AddTo(bound);
    countdown->OnComplete.AsObservable()
        .Subscribe([](platform::rx::Unit) { foundation::HomeGraphStateController::Instance().GotoNodeByName(LIST_NODE); })
        .AddTo(bound);
    // The bean lives as long as its subscribers hold it.
    countdownView.Set(platform::rx::Disposable([bound, countdown] { bound.Dispose(); }));
}

// Both images are rendered at once, whichever tab is open, so switching tabs only changes
// visibility.
void RewardRedeemCodePanelView::UpdateViewOnGenerateRedeemCode(const std::string& code) {
    GenerateQRCode(code);
    GenerateBarCode(code);
    UpdateQRAndBarcodeText(code);
    UpdateQRAndButtonCopyCodeListener(code);
}

// Takes ownership of spriteId by storing it in held, where 0 means no sprite. The id is stored
// even when target is gone, so that the next RenderCode or OnDestroy still removes it.
void RewardRedeemCodePanelView::ShowCode(platform::runtime::Handle<platform::ui::Image> target, uint64_t spriteId,
                                         uint64_t& held) {
    if (held != 0) platform::render::SpriteStore::Remove(held);
    held = spriteId;
    if (!target) {
        return;
    }
    target->SetSpriteId(spriteId);
    // Whole logical units per pixel, so every module stays crisp and the code scans.
    if (auto image = platform::render::SpriteStore::Get(spriteId)) {
        // Uses the size of the rendered image rather than the size asked for, so the scale stays
        // exact if the two differ: 400 by 151 pixels become 800 by 302 units.
        platform::ui::RectTransform::Of(target->GetSceneObject())
            .SetSizeDelta({float(image->Width()) * CODE_DISPLAY_SCALE, float(image->Height()) * CODE_DISPLAY_SCALE});
    }
}

void RewardRedeemCodePanelView::GenerateQRCode(const std::string& value) {
    RenderCode(value, platform::codes::CodeKind::QRCode, qrCodeWidth, qrCodeHeight, qrCodeImage, qrSprite,
               qrCodeErrorText, qrRendering);
}

void RewardRedeemCodePanelView::GenerateBarCode(const std::string& value) {
    // Width then height: a bar code wider than tall, as a scanner expects it, and as wide as the
    // card allows so its modules come out as wide as whole pixels can make them.
    const int width = std::max(barCodeWidth, int(barCodeRoomWidth / CODE_DISPLAY_SCALE));
    // With a room of 800 units the request is 800 / 2 = 400 pixels wide; with the default room of
    // 0 it falls back to barCodeWidth, 342.
    RenderCode(value, platform::codes::CodeKind::Code39, width, barCodeHeight, barCodeImageView, barcodeSprite,
               barCodeErrorText, barcodeRendering);
}

// Shared by both codes. The caller passes the image, sprite slot, error text and serial disposable
// of one code, and these must belong together, since the result is written to them later.
void RewardRedeemCodePanelView::RenderCode(const std::string& value, platform::codes::CodeKind kind, int width,
                                           int height, platform::runtime::Handle<platform::ui::Image> target,
                                           uint64_t& held, platform::runtime::Handle<platform::ui::Text> error,
                                           platform::rx::SerialDisposable& rendering) {
    // The earlier redeem's image goes first: under the new code's text it would scan as a wrong code.
    if (target) target->ClearSprite();
    // Removed only after the target has let go of it, then zeroed so that a failed render leaves
    // no stale id to be removed a second time.
    if (held != 0) platform::render::SpriteStore::Remove(held);
    held = 0;
    if (error) error->GetSceneObject().SetActive(false);
    auto alive = platform::runtime::Handle<RewardRedeemCodePanelView>(this);
    // Points into the view itself, so the success callback may use it only once alive has returned
    // a view.
    uint64_t* slot = &held;
    const char* what = kind == platform::codes::CodeKind::QRCode ? "QR code" : "Barcode";
    // Setting the serial disposable drops the subscription of a render still under way, so an
    // older code cannot arrive late and replace a newer one.
    rendering.Set(platform::codes::CodeRenderer::RenderSprite(value, kind, width, height)
                      .Subscribe(
                          [alive, target, slot](uint64_t id) {
                              if (auto* view = alive.Get()) {
                                  view->ShowCode(target, id, *slot);
                              } else {
                                  // With the view gone nobody else would own this sprite, so it is
                                  // removed on arrival.
                                  platform::render::SpriteStore::Remove(id);
                              }
                          },
                          [alive, error, what](std::exception_ptr failure) {
                              // The code stays readable as text; the image's place says why it is missing.
                              platform::runtime::Log::Error(std::string(what) + " not rendered: " +
                                                            foundation::BackendErrorExtension::MessageOf(failure));
                              // The failure is logged in either case, but the text is touched only
                              // while both the view and the label exist.
                              if (alive && error) {
                                  error->SetText(LocalizeManager::GetLocalize(RENDER_ERROR_KEY));
                                  error->GetSceneObject().SetActive(true);
                              }
                          }));
}

void RewardRedeemCodePanelView::UpdateQRAndBarcodeText(const std::string& code) {
    if (qrCodeGenerateText) qrCodeGenerateText->SetText(QR_CAPTION_PREFIX + code);
    if (barcodeGenerateText) barcodeGenerateText->SetText(code);
}

// Called for each new code. The lambda holds its own copy of the code, so the buttons keep copying
// the one shown when they were bound.
void RewardRedeemCodePanelView::UpdateQRAndButtonCopyCodeListener(const std::string& code) {
    auto copy = [this, code] {
        GetRuntime().App().SetClipboardText(code);
        foundation::Toast::Instance().Show(COPIED_TOAST);
    };
    if (CopyQR) {
        // Without this the listeners of earlier codes would stay on the button and one press would
        // also copy an old code.
        CopyQR->RemoveAllListeners();
        copyQrListener = CopyQR->AddListener(copy);
    }
    if (CopyBarcode) {
        CopyBarcode->RemoveAllListeners();
        copyBarcodeListener = CopyBarcode->AddListener(copy);
    }
}

// Wires the close button and the two tab buttons. Init calls it once; a second call would add the
// listeners again, since none are removed here.
void RewardRedeemCodePanelView::AddCloseButtonListener() {
    if (closeButton) {
        closeButton->AddListener([this] {
            // The dialog's answer captures the pod rather than the view, because the pod outlives
            // the scene and the view may not.
            RewardRedeemCodePanelPod* pod = rewardRedeemCodePanelPod;
            foundation::AlertDialog::ShowYesNoPopup(
                LocalizeManager::GetLocalize("reward_redeem_code_exit_confirm_header_text"), "",
                [pod] {
                    // Stopped before navigating, so the countdown cannot end as well and ask for
                    // the same move to the list.
                    pod->StopCountDown();
                    foundation::HomeGraphStateController::Instance().GotoNodeByName(LIST_NODE);
                },
                [] {}, LocalizeManager::GetLocalize("reward_redeem_code_exit_confirm_confirm_button_text"),
                LocalizeManager::GetLocalize("reward_redeem_code_exit_confirm_cancel_button_text"))
                ->SetYesDestructive();
        });
    }
    if (barCodeButton) {
        barCodeButton->AddListener([this] {
            // The content call switches both pages, but each tab call changes only its own label
            // and marker, so selecting one tab has to come with deselecting the other.
            SetActiveContentBarCode(true);
            SetActiveBarCodeAndSetColor(true);
            SetActiveQRAndSetColor(false);
        });
    }
    if (qrCodeButton) {
        qrCodeButton->AddListener([this] {
            SetActiveContentQRCode(true);
            SetActiveQRAndSetColor(true);
            SetActiveBarCodeAndSetColor(false);
        });
    }
}

// Shows one page and hides the other; false therefore means the barcode page, not an empty card.
void RewardRedeemCodePanelView::SetActiveContentQRCode(bool isActive) {
    if (qrContent) qrContent->SetActive(isActive);
    if (barCodeContent) barCodeContent->SetActive(!isActive);
}

void RewardRedeemCodePanelView::SetActiveContentBarCode(bool isActive) {
    if (barCodeContent) barCodeContent->SetActive(isActive);
    if (qrContent) qrContent->SetActive(!isActive);
}

void RewardRedeemCodePanelView::SetActiveQRAndSetColor(bool isSelect) {
    if (qrText) qrText->SetColor(isSelect ? BlackColor : GrayColor);
    if (qrImage) qrImage->SetActive(isSelect);
}

void RewardRedeemCodePanelView::SetActiveBarCodeAndSetColor(bool isSelect) {
    if (barCodeText) barCodeText->SetColor(isSelect ? BlackColor : GrayColor);
    if (barCodeImage) barCodeImage->SetActive(isSelect);
}

void RewardRedeemCodePanelView::OnDestroy() {
    // The pod outlives the scene: its countdown must not reach the next scene's navigation.
    if (rewardRedeemCodePanelPod && inPanel) rewardRedeemCodePanelPod->StopCountDown();
    // The subscriptions go before the sprites: a render finishing after the removal would
    // otherwise store a new id that nothing releases.
    download.Dispose();
    countdownView.Dispose();
    qrRendering.Dispose();
    barcodeRendering.Dispose();
    if (qrSprite != 0) platform::render::SpriteStore::Remove(qrSprite);
    if (barcodeSprite != 0) platform::render::SpriteStore::Remove(barcodeSprite);
    qrSprite = barcodeSprite = 0;
}

} // namespace points
