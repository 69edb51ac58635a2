/*
 * Follows toasts from fade in to removal, which is over within 1.6 seconds of the call. A test
 * shows a toast, moves time on and looks up the live ToastView objects in the scenes, so the times
 * to check are the sums of the Seconds calls.
 */
#include "UiSceneFixture.h"
#include "foundation/dialogs/Toast.h"
#include "foundation/dialogs/ToastView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <stdexcept>

using foundation::Toast;
using foundation::ToastView;

namespace {

class ToastTest : public UiSceneFixture {
protected:
    // The pointers don't own anything, so fetch a new list after time has passed.
    std::vector<ToastView*> Toasts() { return runtime.Scenes().FindObjectsOfType<ToastView>(); }
};

TEST_F(ToastTest, AToastFadesInStaysAndGoesByItself) {
    Toast::Instance().Show("คัดลอกแล้ว");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->ToastText()->GetText(), "คัดลอกแล้ว");
    EXPECT_FLOAT_EQ(toasts[0]->Group()->Alpha(), 0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(toasts[0]->Group()->Alpha(), 1);
    // At 1.3 seconds the toast is still there, and at 1.6 it is gone.
    Seconds(1.0);
    EXPECT_EQ(Toasts().size(), 1u);
    Seconds(0.3);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ToastTest, TwoToastsOverlapEachOnItsOwnSchedule) {
    Toast::Instance().Show("one");
    Seconds(0.5);
    Toast::Instance().Show("two");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_GT(toasts[1]->GetSceneObject().GetSiblingIndex(), toasts[0]->GetSceneObject().GetSiblingIndex());
    EXPECT_EQ(toasts[1]->ToastText()->GetText(), "two");
    // The first toast is now 1.6 seconds old and gone, the second only 1.1 and still up.
    Seconds(1.1);
    toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->ToastText()->GetText(), "two");
    Seconds(0.5);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ToastTest, AMissingTemplateFails) {
    Toast& toast = Toast::Instance();
    toast.templatePath = "NoSuchToast";
    EXPECT_THROW(toast.Show("x"), std::runtime_error);
    // The failed call leaves no half-built toast behind.
    EXPECT_TRUE(Toasts().empty());
}

} // namespace
