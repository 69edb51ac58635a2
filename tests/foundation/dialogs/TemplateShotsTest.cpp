/*
 * Puts dialogs, the busy overlay and a toast on the fixture's canvas and saves a named picture of
 * each. Showing starts an animation, so time has to pass before a box is measured or a picture is
 * taken. The dialog tests measure the box first, while the overlay and the toast are only
 * pictured.
 */
#include "UiSceneFixture.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/dialogs/Toast.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "tests/platform/render/ShotsFixture.h"

#include <string>

using foundation::AlertDialog;
using foundation::LocalizeManager;

namespace {

// Screenshots of the foundation's templates for a person to look at. Each also checks that the
// dialog box sits centred on the canvas.
class TemplateShotsTest : public ShotsFixture<UiSceneFixture> {
protected:
    // 540 and 960 are half of a 1080 by 1920 canvas. One unit either way is allowed for rounding.
    void ExpectCentred(foundation::AlertDialogBuilder& dialog) {
        auto box = dialog.View()->ParentPanel->GetScreenRect();
        EXPECT_NEAR(box.Center().x, 540, 1);
        EXPECT_NEAR(box.Center().y, 960, 1);
    }
    // Outlasts the show animation, so boxes are measured and pictured at full size.
    void Settle() { Seconds(0.4); }
};

TEST_F(TemplateShotsTest, ConfirmDialog) {
    auto dialog = AlertDialog::ShowConfirmPopup(LocalizeManager::GetLocalize("app_update_title"),
                                                LocalizeManager::GetLocalize("app_update_desc"), {},
                                                LocalizeManager::GetLocalize("app_update_button"));
    Settle();
    ExpectCentred(*dialog);
    Shot("confirm_dialog");
}

TEST_F(TemplateShotsTest, YesNoDialog) {
    // The line break in the message lets the picture show how the box takes two lines.
    auto dialog = AlertDialog::ShowYesNoPopup("ออกจากระบบ", "ต้องการออกจากระบบใช่ไหม\nไว้กลับมาคุยกันใหม่นะ");
    Settle();
    ExpectCentred(*dialog);
    Shot("yes_no_dialog");
}

TEST_F(TemplateShotsTest, ErrorDialog) {
    // Passes its own labels as well as a code line, so title, message, code and both buttons all
    // have to fit.
    auto dialog = AlertDialog::ShowErrorYesNoPopup(LocalizeManager::GetLocalize("error_something_wrong_title"),
                                                   LocalizeManager::GetLocalize("error_something_wrong_description"),
                                                   "ErrorCode:9999", {}, {}, LocalizeManager::GetLocalize("error_retry"),
                                                   LocalizeManager::GetLocalize("error_cancel"));
    Settle();
    ExpectCentred(*dialog);
    Shot("error_dialog");
    // The first error dialog has not been answered, so it is still open behind this one in the
    // second picture.
    auto confirm = AlertDialog::ShowErrorConfirmPopup(LocalizeManager::GetLocalize("error_something_wrong_title"),
                                                      LocalizeManager::GetLocalize("error_something_wrong_description"),
                                                      "ErrorCode:9999", {}, LocalizeManager::GetLocalize("error_confirm"));
    Settle();
    Shot("error_confirm_dialog");
}

TEST_F(TemplateShotsTest, BusyOverlay) {
    foundation::APILoading::Instance().ShowAPILoading();
    // Nothing hides the overlay before the picture, so it is caught while still busy.
    Seconds(0.9);
    Shot("busy_overlay");
}

TEST_F(TemplateShotsTest, Toast) {
    foundation::Toast::Instance().Show("คัดลอกแล้ว");
    // Half a second falls after the fade in and well before the toast leaves, so the picture has
    // it fully opaque.
    Seconds(0.5);
    Shot("toast");
}

} // namespace
