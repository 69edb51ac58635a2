#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/codes/CodeKind.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "points/rewards/RewardBean.h"

#include <string>

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace points {

class RewardPanelPod;
class RewardRedeemCodePanelPod;

// The redeem code for a limited time: a QR code and, on a second tab, a Code 39 barcode, each
// with the code as text and a copy button; the countdown; the reward's title and picture; the
// user's robot. The countdown's end, or confirming the close button, returns to the list.
class RewardRedeemCodePanelView : public platform::runtime::Component {
public:
    static constexpr const char* LIST_NODE = "Reward/RewardListPanel/Enter";
    static constexpr const char* COPIED_TOAST = "คัดลอกแล้ว";
    static constexpr const char* QR_CAPTION_PREFIX = "Code : ";
    // The rendered images are shown at this many logical units per pixel.
    static constexpr float CODE_DISPLAY_SCALE = 2;
    // Shown in place of a code image that could not be rendered.
    static constexpr const char* RENDER_ERROR_KEY = "reward_code_render_error";

    RewardRedeemCodePanelView();

    void Init();
    void GetUserData();
    void DownloadSprite();
    void StartCountDownTime(int time);
    void UpdateViewOnGenerateRedeemCode(const std::string& code);
    void GenerateQRCode(const std::string& value);
    void GenerateBarCode(const std::string& value);
    void UpdateQRAndBarcodeText(const std::string& code);
    void UpdateQRAndButtonCopyCodeListener(const std::string& code);
    void AddCloseButtonListener();
    void SetActiveContentQRCode(bool isActive);
    void SetActiveContentBarCode(bool isActive);
    void SetActiveQRAndSetColor(bool isSelect);
    void SetActiveBarCodeAndSetColor(bool isSelect);

    // "mm:ss" of the seconds left; minutes are not capped at 59.
    static std::string CountdownText(int seconds);

    int QrCodeWidth() const { return qrCodeWidth; }
    int QrCodeHeight() const { return qrCodeHeight; }
    int BarCodeWidth() const { return barCodeWidth; }
    int BarCodeHeight() const { return barCodeHeight; }

    // Scene settings.
    platform::runtime::Handle<platform::ui::Button> closeButton;
    platform::runtime::Handle<platform::ui::Button> barCodeButton;
    platform::runtime::Handle<platform::ui::Button> qrCodeButton;
    platform::runtime::Handle<platform::ui::Button> CopyQR;
    platform::runtime::Handle<platform::ui::Button> CopyBarcode;
    platform::runtime::Handle<platform::ui::Image> thumbnailImage;
    platform::runtime::Handle<platform::runtime::SceneObject> qrContent;
    platform::runtime::Handle<platform::runtime::SceneObject> barCodeContent;
    platform::runtime::Handle<platform::ui::Text> titleText;
    platform::runtime::Handle<platform::ui::Text> countDownText;
    platform::runtime::Handle<platform::ui::Text> qrText;
    platform::runtime::Handle<platform::ui::Text> barCodeText;
    platform::runtime::Handle<platform::ui::Text> qrCodeGenerateText;
    platform::runtime::Handle<platform::ui::Text> barcodeGenerateText;
    platform::runtime::Handle<platform::ui::Image> qrCodeImage;
    platform::runtime::Handle<platform::ui::Image> barCodeImageView;
    platform::runtime::Handle<platform::ui::Text> qrCodeErrorText;
    platform::runtime::Handle<platform::ui::Text> barCodeErrorText;
    platform::runtime::Color BlackColor{0x23 / 255.f, 0x26 / 255.f, 0x4A / 255.f, 1};
    platform::runtime::Color GrayColor{0xA4 / 255.f, 0xA7 / 255.f, 0xC2 / 255.f, 1};
    platform::runtime::Handle<platform::runtime::SceneObject> qrImage;
    platform::runtime::Handle<platform::runtime::SceneObject> barCodeImage;
    platform::runtime::Handle<platform::runtime::SceneObject> maleFigure;
    platform::runtime::Handle<platform::runtime::SceneObject> femaleFigure;
    // The widest barcode the card has room for, in logical units; the barcode is drawn as wide
    // as that allows with whole pixels per module. 0 keeps the fixed width.
    float barCodeRoomWidth = 0;

protected:
    void OnDestroy() override;

private:
    void EnterPanel();
    // Renders value into target, or shows error in its place; never leaves an earlier code there.
    void RenderCode(const std::string& value, platform::codes::CodeKind kind, int width, int height,
                    platform::runtime::Handle<platform::ui::Image> target, uint64_t& held,
                    platform::runtime::Handle<platform::ui::Text> error, platform::rx::SerialDisposable& rendering);
    void ShowCode(platform::runtime::Handle<platform::ui::Image> target, uint64_t spriteId, uint64_t& held);

    RewardRedeemCodePanelPod* rewardRedeemCodePanelPod = nullptr;
    RewardPanelPod* rewardPanelPod = nullptr;
    accounts::UserPod* userPod = nullptr;
    RewardBean rewardBean;
    int qrCodeWidth = 0;
    int qrCodeHeight = 0;
    int barCodeWidth = 0;
    int barCodeHeight = 0;
    bool inPanel = false;
    int copyQrListener = 0;
    int copyBarcodeListener = 0;
    // What the countdown's text and end are bound to; a new countdown replaces it.
    platform::rx::SerialDisposable countdownView;
    platform::rx::SerialDisposable download;
    foundation::DownloadManager::TexturePtr texture;
    // The rendered codes' sprites, released when replaced or with the view.
    uint64_t qrSprite = 0;
    uint64_t barcodeSprite = 0;
    // The code being rendered into each image; a newer code drops an older one's result.
    platform::rx::SerialDisposable qrRendering;
    platform::rx::SerialDisposable barcodeRendering;
};

} // namespace points
