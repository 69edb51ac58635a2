// A form's button that cannot be pressed: a tap on it runs nothing of the button's and brings up
// the error line of every field that holds it back; once it can be pressed, taps are its own.

#include "UiSceneFixture.h"

#include "foundation/input/FormErrorLines.h"
#include "foundation/input/HeldBackButton.h"
#include "foundation/input/RegistField.h"
#include "foundation/theme/Theme.h"
#include "platform/rx/Subject.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

namespace {

using foundation::Theme;

// Builds a form with two fields and one button, wired as a screen would do it. A subject for each
// field stands for its validity check, so a test sets validity by sending a value without typing
// anything.
class HeldBackButtonTest : public UiSceneFixture {
protected:
    HeldBackButtonTest() {
        SceneObject& form = MasterCanvas().CreateChild("Form");
        Theme::Stretch(form);
        owner = &form.AddComponent<FormOwner>();
        for (const char* name : {"Name", "School"}) {
            SceneObject& object = form.CreateChild(name);
            auto& field = object.AddComponent<foundation::RegistField>();
            field.inputField = &object.CreateChild("Input").AddComponent<platform::ui::RichInputField>();
            field.errorText = &Theme::LineLabel(object, "Error", "!", Theme::TextRole::Caption, {400, 44});
            // True means valid, so this hides the line and each field starts without an error
            // shown.
            field.ShowErrorText(true);
            fields.push_back(&field);
        }
        next = &Theme::PillButton(form, "Next", "Form", "ถัดไป", Theme::ButtonRole::Primary, 600, {0, -600});
        // Counts the button's own action only; a tap that is held back must leave it at 0.
        next->AddListener([this] { ++pressed; });
        held = &foundation::HeldBackButton::Of(*next);
        // A tap on the held-back button goes to lines, which decides from the validity last
        // followed which error lines to show.
        held->OnHeldBackTap().AddListener([this] { lines.ShowHoldingBack(); });
        lines.Follow(fields[0], nameValid.AsObservable(), *owner);
        lines.Follow(fields[1], schoolValid.AsObservable(), *owner);
    }
    // Looks at the line's scene object, since showing and hiding is done by switching that object
    // on and off.
    bool LineShown(int field) { return fields[field]->errorText->GetSceneObject().ActiveSelf(); }

    // An empty component, there only to be passed to Follow as the owner.
    struct FormOwner : platform::runtime::Component {};
    FormOwner* owner = nullptr;
    std::vector<foundation::RegistField*> fields;
    platform::ui::Button* next = nullptr;
    foundation::HeldBackButton* held = nullptr;
    foundation::FormErrorLines lines;
    platform::rx::Subject<bool> nameValid;
    platform::rx::Subject<bool> schoolValid;
    int pressed = 0;
};

TEST_F(HeldBackButtonTest, ATapWhileItCannotBePressedShowsTheFieldsThatHoldItBack) {
    nameValid.OnNext(false);
    schoolValid.OnNext(true);
    // An empty form: not checked to the user yet, so no line shows.
    fields[0]->ShowErrorText(true);
    held->SetPressable(false);
    EXPECT_FALSE(next->Interactable()) << "drawn disabled";

    Tap(*next);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(LineShown(0));
    EXPECT_FALSE(LineShown(1)) << "a valid field keeps its line hidden";

    // The line goes away as soon as the field turns valid, with no further tap.
    nameValid.OnNext(true);
    EXPECT_FALSE(LineShown(0));
    held->SetPressable(true);
    Tap(*next);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(&foundation::HeldBackButton::Of(*next), held) << "one per button";
}

TEST_F(HeldBackButtonTest, AButtonSwitchedOnByHandTakesItsOwnTaps) {
    held->SetPressable(false);
    // Switches the button on directly, past SetPressable. What counts for a tap is the button's
    // state at that moment, not the last value given to SetPressable.
    next->SetInteractable(true);
    schoolValid.OnNext(false);
    // School is invalid and its line hidden: had the tap been treated as held back, the line would
    // show again.
    fields[1]->ShowErrorText(true);
    Tap(*next);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(LineShown(1));
}

} // namespace
