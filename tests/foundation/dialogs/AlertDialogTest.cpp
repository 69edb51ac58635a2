/*
 * Drives alert dialogs through scene frames: a test opens one, lets time pass with Seconds or
 * Settle, taps a button or presses the back key, and counts the callbacks. An answer runs at the
 * tap, then the dialog hides, and by default its scene object is destroyed when the hide ends. The
 * builder can outlive that object, so tests that check for destruction take a Handle to it while
 * the view still exists.
 */
#include "UiSceneFixture.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/dialogs/AlertDialogButton.h"
#include "foundation/localisation/LocalizeManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

using foundation::AlertDialog;
using foundation::AlertDialogBuilder;
using foundation::AlertDialogButton;
using foundation::AlertDialogView;
using foundation::LocalizeManager;

namespace {

class AlertDialogTest : public UiSceneFixture {
protected:
    // Dereferences the handles without a check, so call it only while the dialog's objects are
    // alive.
    static platform::ui::Button& ButtonOf(const platform::runtime::Handle<AlertDialogButton>& button) {
        return *button->button.Get();
    }
    static std::string LabelOf(const platform::runtime::Handle<AlertDialogButton>& button) {
        return button->Label->GetText();
    }
    static bool Shown(const platform::runtime::Handle<AlertDialogButton>& button) {
        return button->GetSceneObject().ActiveSelf();
    }
    // Past the show animation.
    void Settle() { Seconds(AlertDialogView::TWEEN_TIME + 0.05); }
};

TEST_F(AlertDialogTest, LabelsNullTakeTheDefaultKeyAndEmptyStaysEmpty) {
    // The label is optional because a missing label and an empty one give different results.
    struct Case {
        std::optional<std::string> label;
        std::string shown;
    };
    const Case cases[] = {
        {std::nullopt, LocalizeManager::GetLocalize("alert_dialog_confirm")},
        {std::string(), ""},
        {std::string("รับทราบ"), "รับทราบ"},
    };
    for (const Case& c : cases) {
        auto dialog = AlertDialog::ShowConfirmPopup("หัวข้อ", "ข้อความ", {}, c.label);
        EXPECT_EQ(LabelOf(dialog->View()->ConfirmButton), c.shown);
        EXPECT_TRUE(Shown(dialog->View()->ConfirmButton));
        EXPECT_FALSE(Shown(dialog->View()->YesButton));
        EXPECT_FALSE(Shown(dialog->View()->NoButton));
    }
    // The first case compares the lookup with itself, so this literal is what proves that the key
    // resolves to real text.
    EXPECT_EQ(LocalizeManager::GetLocalize("alert_dialog_confirm"), "ตกลง");

    // The rule applies to each button on its own: here yes has no label and takes its default,
    // while no has an empty label and stays blank.
    auto yesNo = AlertDialog::ShowYesNoPopup("t", "m", {}, {}, std::nullopt, std::string());
    EXPECT_EQ(LabelOf(yesNo->View()->YesButton), "ใช่");
    EXPECT_EQ(LabelOf(yesNo->View()->NoButton), "");
    EXPECT_FALSE(Shown(yesNo->View()->ConfirmButton));
    EXPECT_EQ(yesNo->View()->Title->GetText(), "t");
    EXPECT_EQ(yesNo->View()->Message->GetText(), "m");
}

TEST_F(AlertDialogTest, ErrorDialogShowsTheCodeLineExactly) {
    auto dialog = AlertDialog::ShowErrorConfirmPopup("อุ๊ย", "ลองใหม่", "ErrorCode:9999");
    // The code line is shown as passed in, with nothing put before or after it.
    EXPECT_EQ(dialog->ErrorView()->ErrorCode->GetText(), "ErrorCode:9999");
    EXPECT_EQ(LabelOf(dialog->View()->ConfirmButton), "ตกลง");
    // Only the yes label is given, so the no button falls back to its default text.
    auto yesNo = AlertDialog::ShowErrorYesNoPopup("อุ๊ย", "ลองใหม่", "ErrorCode:2005", {}, {}, "ลองอีกครั้ง");
    EXPECT_EQ(yesNo->ErrorView()->ErrorCode->GetText(), "ErrorCode:2005");
    EXPECT_EQ(LabelOf(yesNo->View()->YesButton), "ลองอีกครั้ง");
    EXPECT_EQ(LabelOf(yesNo->View()->NoButton), "ไม่ใช่");
}

TEST_F(AlertDialogTest, ShowAnimatesTheDimAndTheBoxAndPlaysThePopupSound) {
    auto dialog = AlertDialog::ShowConfirmPopup("t", "m");
    AlertDialogView& view = *dialog->View();
    // No frame has run yet: the box starts at scale 0, and the sound has already been played by
    // the call that shows the dialog.
    EXPECT_EQ(view.ParentPanel->GetSceneObject().LocalScale().x, 0);
    EXPECT_EQ(PlaysOf("alert_dialogue_popup_sfx"), 1u);
    Settle();
    EXPECT_FLOAT_EQ(view.Background->Alpha(), 0.6f);
    EXPECT_FLOAT_EQ(view.ParentPanel->GetSceneObject().LocalScale().x, 1);
    // The newest dialog is the master canvas's last child.
    EXPECT_EQ(&MasterCanvas().GetChild(MasterCanvas().ChildCount() - 1), &view.GetSceneObject());
}

TEST_F(AlertDialogTest, YesRunsAtTheTapBeforeTheFadeAndASecondTapDoesNothing) {
    int yes = 0;
    int no = 0;
    // Starts at a value that the check below can't accept, so a callback that was not run does not
    // pass as scale 1.
    float scaleAtYes = -1;
    // Declared before it is assigned because the yes action captures it by reference. The action
    // reads it at the tap, when the assignment is long done.
    std::shared_ptr<AlertDialogBuilder> dialog;
    dialog = AlertDialog::ShowYesNoPopup("t", "m", [&] {
        ++yes;
        scaleAtYes = dialog->View()->ParentPanel->GetSceneObject().LocalScale().x;
    }, [&] { ++no; });
    Settle();
    // Taken now because the view can't be asked for its object once the hide has destroyed it. The
    // handle can still report that.
    platform::runtime::Handle<platform::runtime::SceneObject> instance(&dialog->View()->GetSceneObject());
    platform::ui::Button& yesButton = ButtonOf(dialog->View()->YesButton);
    Tap(yesButton);
    EXPECT_EQ(yes, 1);
    // Full scale inside the callback shows that the action ran before the hide began to shrink the
    // box.
    EXPECT_FLOAT_EQ(scaleAtYes, 1);
    // After 0.1 seconds the hide is still under way, so the second tap meets a button that exists
    // but must not answer.
    Seconds(0.1);
    Tap(yesButton);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    Seconds(0.3);
    EXPECT_FALSE(instance.IsAlive());
}

TEST_F(AlertDialogTest, ATapDuringTheShowAnswersOnceEvenWhenTheShowEnds) {
    int yes = 0;
    auto dialog = AlertDialog::ShowYesNoPopup("t", "m", [&] { ++yes; });
    // Still inside the show animation, yet the button already answers.
    Seconds(0.1);
    platform::ui::Button& yesButton = ButtonOf(dialog->View()->YesButton);
    Tap(yesButton);
    EXPECT_EQ(yes, 1);
    // The end of the interrupted show must not make the buttons tappable again.
    Seconds(0.2);
    EXPECT_FALSE(yesButton.IsTappable());
    // The back key must not reopen the question either: the dialog has been answered and is on its
    // way out.
    BackKey();
    EXPECT_EQ(yes, 1);
}

TEST_F(AlertDialogTest, BackKeyAnswersNoOnceInAYesNoDialog) {
    int yes = 0;
    int no = 0;
    auto dialog = AlertDialog::ShowYesNoPopup("t", "m", [&] { ++yes; }, [&] { ++no; });
    Settle();
    BackKey();
    EXPECT_EQ(no, 1);
    // A second release while it hides is not a second answer.
    BackKey();
    // The button is tried as well as the key, since both lead to the same answer and share the
    // limit of one.
    Tap(ButtonOf(dialog->View()->NoButton));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    // Lets the hide finish, in case its end would give the answer again.
    Seconds(0.3);
    EXPECT_EQ(no, 1);
}

TEST_F(AlertDialogTest, BackKeyLeavesEveryOneButtonDialogOpen) {
    // One counter serves both dialogs, so the final value of 1 also shows that the dialog that was
    // not tapped stayed silent.
    int confirmed = 0;
    auto plain = AlertDialog::ShowConfirmPopup("t", "m", [&] { ++confirmed; });
    auto error = AlertDialog::ShowErrorConfirmPopup("t", "m", "ErrorCode:9999", [&] { ++confirmed; });
    Settle();
    BackKey();
    Seconds(0.5);
    EXPECT_EQ(confirmed, 0);
    // The two pointers have different types, and a braced list needs a single one, hence the cast
    // to the builder type.
    for (AlertDialogBuilder* dialog : {plain.get(), static_cast<AlertDialogBuilder*>(error.get())}) {
        EXPECT_TRUE(dialog->View()->GetSceneObject().ActiveInHierarchy());
        EXPECT_TRUE(ButtonOf(dialog->View()->ConfirmButton).IsTappable());
    }
    // The confirm button still answers.
    Tap(ButtonOf(error->View()->ConfirmButton));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(AlertDialogTest, ABackKeyIsNotAnAnswerToADialogThatAppearedInThatFrame) {
    int secondNo = 0;
    std::shared_ptr<AlertDialogBuilder> second;
    auto first = AlertDialog::ShowConfirmPopup("1", "m", [&] {
        second = AlertDialog::ShowYesNoPopup("2", "m", {}, [&] { ++secondNo; });
    });
    Settle();
    // Queued without running a frame, so the key is handled in the same frame as the tap that
    // creates the second dialog.
    runtime.GetInput().QueueBackKey();
    Tap(ButtonOf(first->View()->ConfirmButton));
    ASSERT_TRUE(second);
    EXPECT_EQ(secondNo, 0);
    // A press in a later frame does count as its answer.
    BackKey();
    EXPECT_EQ(secondNo, 1);
}

TEST_F(AlertDialogTest, ShowAndAutoDestroyGoesAwayByItself) {
    auto dialog = AlertDialogBuilder::Create();
    platform::runtime::Handle<platform::runtime::SceneObject> instance(&dialog->View()->GetSceneObject());
    // Nobody taps anything: the show is followed by the removal within 0.4 seconds.
    dialog->ShowAndAutoDestroy();
    Seconds(0.4);
    EXPECT_FALSE(instance.IsAlive());
}

TEST_F(AlertDialogTest, OneBackKeyAnswersNoInEveryOpenYesNoDialog) {
    int firstNo = 0;
    int secondNo = 0;
    // The returned builders are dropped at once, so an open dialog has to keep working without the
    // caller holding on to it.
    AlertDialog::ShowYesNoPopup("1", "m", {}, [&] { ++firstNo; });
    AlertDialog::ShowErrorYesNoPopup("2", "m", "ErrorCode:2000", {}, [&] { ++secondNo; });
    Settle();
    BackKey();
    // The press reaches both dialogs, not just the newest one.
    EXPECT_EQ(firstNo, 1);
    EXPECT_EQ(secondNo, 1);
}

TEST_F(AlertDialogTest, TheBackgroundTakesNoTap) {
    int answered = 0;
    auto dialog = AlertDialog::ShowYesNoPopup("t", "m", [&] { ++answered; }, [&] { ++answered; });
    Settle();
    // Aimed at a point near the screen's corner and not at a button, so it meets whatever lies
    // there.
    runtime.GetInput().QueueTap({30, 30});
    runtime.Step();
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(dialog->View()->BackgroundButton->IsTappable());
}

TEST_F(AlertDialogTest, AnActionThatOpensADialogShowsItAboveTheFadingOne) {
    std::shared_ptr<AlertDialogBuilder> second;
    auto first = AlertDialog::ShowConfirmPopup("1", "m", [&] { second = AlertDialog::ShowConfirmPopup("2", "m"); });
    Settle();
    Tap(ButtonOf(first->View()->ConfirmButton));
    ASSERT_TRUE(second);
    // A higher sibling index is drawn later and so lies on top.
    EXPECT_GT(second->View()->GetSceneObject().GetSiblingIndex(), first->View()->GetSceneObject().GetSiblingIndex());
    EXPECT_EQ(PlaysOf("alert_dialogue_popup_sfx"), 2u);
    // Long enough for the first dialog to finish hiding, which must not take the second one with
    // it.
    Seconds(0.5);
    EXPECT_TRUE(second->View()->GetSceneObject().ActiveInHierarchy());
}

TEST_F(AlertDialogTest, HidingADialogWhoseSceneIsGoneRunsTheCallbackAtOnce) {
    auto dialog = AlertDialog::ShowConfirmPopup("t", "m");
    Settle();
    // Changing the scene destroys the view, while the builder is still held by this test.
    LoadScene(EMPTY_SCENE);
    runtime.Step();
    int called = 0;
    // With nothing left to animate, the callback runs inside the call. If it were dropped, code
    // waiting for the hide would not continue.
    dialog->Hide([&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(AlertDialogTest, HideRunsItsCallbackAfterTheAnimationAndAutoKillDestroys) {
    auto dialog = AlertDialog::ShowConfirmPopup("t", "m");
    Settle();
    platform::runtime::Handle<platform::runtime::SceneObject> instance(&dialog->View()->GetSceneObject());
    int called = 0;
    dialog->Hide([&] { ++called; });
    // Still 0, because with a live view the callback waits for the animation.
    EXPECT_EQ(called, 0);
    Seconds(0.3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(instance.IsAlive());
    EXPECT_TRUE(dialog->IsDisposed());

    auto kept = AlertDialog::ShowConfirmPopup("t", "m");
    // Without auto kill the hide only deactivates the object, so the view can still be reached
    // afterwards.
    kept->SetAutoKill(false);
    Settle();
    kept->Hide();
    Seconds(0.3);
    ASSERT_NE(kept->View(), nullptr);
    EXPECT_FALSE(kept->View()->GetSceneObject().ActiveSelf());
}

TEST_F(AlertDialogTest, WithoutAMasterCanvasCreatingADialogFails) {
    LoadScene(EMPTY_SCENE);
    // A dialog needs the master canvas as its parent. Without one, creation throws and does not
    // return an empty dialog.
    EXPECT_THROW(AlertDialog::ShowConfirmPopup("t", "m"), std::runtime_error);
}

TEST_F(AlertDialogTest, StateHasNoButtonAndSmallSizesStayReadable) {
    auto dialog = AlertDialogBuilder::Create();
    EXPECT_THROW(dialog->SetButton("x", foundation::AlertDialogButtonType::State, {}), std::invalid_argument);
    // The message size of 20 is raised to 28, while 60 for the title is kept as given.
    dialog->SetSizeMessage(20).SetSizeTitle(60);
    EXPECT_FLOAT_EQ(dialog->View()->Message->FontSize(), 28);
    EXPECT_FLOAT_EQ(dialog->View()->Title->FontSize(), 60);
    // Texts that were not set: the message has a default and the title is blank.
    EXPECT_EQ(dialog->View()->Message->GetText(), "Caution!");
    EXPECT_EQ(dialog->View()->Title->GetText(), "");
}

} // namespace
