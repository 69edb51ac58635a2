/*
 * Checks which object receives a tap when buttons, images, texts, groups, masks and canvases
 * overlap. Objects are laid out in screen coordinates with y down, and handlers count into local
 * ints, so a wrong target shows up as a wrong count. Apart from two queued taps in the first test,
 * which Step delivers, taps go straight to events.Tap and act at once. Changes to state, sort
 * order or sibling order are expected to count from the very next tap, with no frame between.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace platform::ui;

class HitTest : public UiFixture {};

TEST_F(HitTest, TopmostOfTwoOverlappingButtonsWinsAndAnUntappableOneGetsNothing) {
    int below = 0;
    int above = 0;
    MakeButton(canvasObject, "Below", 100, 100, 400, 200, below);
    Button& top = MakeButton(canvasObject, "Above", 300, 100, 400, 200, above);

    // Below covers x 100 to 500 and Above x 300 to 700, so x 400 lies in both and x 150 in the
    // lower one alone. One Step delivers both taps.
    runtime.GetInput().QueueTap({400, 200}); // the overlap
    runtime.GetInput().QueueTap({150, 200}); // only the lower one
    runtime.Step();
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // Not interactable: the tap ends on it, it does not fall through to the button beneath.
    top.SetInteractable(false);
    // The null result and the unchanged counts together show that the tap was swallowed: had it
    // reached Below, that count would be 2.
    EXPECT_EQ(events.Tap({400, 200}), nullptr);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // A sibling moved to the front draws, and is hit, on top.
    top.SetInteractable(true);
    // Below was made first, so it is child 0 until this call puts it after Above.
    canvasObject.GetChild(0).SetAsLastSibling();
    events.Tap({400, 200});
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 1);
}

TEST_F(HitTest, InactiveDisabledAndGroupUninteractableButtonsGetNothing) {
    struct Case {
        const char* name;
        void (*disable)(Button&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. The last
    // one sets the group on the panel, not on the button, to check that a parent's state counts.
    const Case cases[] = {
        {"object inactive", [](Button& b) { b.GetSceneObject().SetActive(false); }},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }},
        {"group above not interactable",
         [](Button& b) { CanvasGroup::Of(*b.GetSceneObject().Parent()).SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        SceneObject& panel = Place(canvasObject, std::string("Panel ") + c.name, 0, 0, 1080, 1920);
        int taps = 0;
        Button& button = MakeButton(panel, "Button", 100, 100, 200, 100, taps);
        c.disable(button);
        events.Tap({150, 150});
        // Invoke adds exactly one, so a total of 1 shows that the tap added none and also that the
        // handler was connected, which a count of 0 would not.
        button.Invoke(); // a simulated click runs the handlers whatever the state
        EXPECT_EQ(taps, 1) << c.name;
        // The panels cover the same full-screen area, so this one is destroyed and a frame run
        // before the next case is built.
        panel.Destroy();
        runtime.Step();
    }
}

TEST_F(HitTest, AButtonUnderABlockingGroupDoesNotReceiveTheTap) {
    int taps = 0;
    MakeButton(canvasObject, "Covered", 100, 100, 200, 100, taps);
    // A loading screen: a group with a transparent full-screen image.
    SceneObject& screen = Place(canvasObject, "Loading", 0, 0, 1080, 1920);
    auto& group = screen.AddComponent<CanvasGroup>();
    // The image is what the tap hits; zero alpha hides it but does not let the tap through.
    screen.AddComponent<Image>().SetColor({0, 0, 0, 0});

    events.Tap({150, 150});
    EXPECT_EQ(taps, 0) << "blocked while the group blocks raycasts";

    group.SetBlocksRaycasts(false);
    events.Tap({150, 150});
    EXPECT_EQ(taps, 1) << "the closed screen lets taps through";

    group.SetBlocksRaycasts(true);
    group.SetAlpha(0); // fully faded still blocks
    events.Tap({150, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(HitTest, ATapOnAButtonsChildReachesTheButtonButAPlainImageAboveStopsIt) {
    int taps = 0;
    Button& button = MakeButton(canvasObject, "Pill", 100, 100, 400, 120, taps);
    SceneObject& icon = Place(button.GetSceneObject(), "Icon", 110, 110, 50, 50);
    // The icon has no selectable of its own, so its hit has to be handed up to the button that is
    // its parent.
    icon.AddComponent<Image>();
    SceneObject& label = Place(button.GetSceneObject(), "Label", 100, 100, 400, 120);
    label.AddComponent<Text>().SetText("ตกลง");

    events.Tap({120, 120}); // on the icon
    events.Tap({300, 160}); // on the label: texts are no raycast target
    EXPECT_EQ(taps, 2);

    // The card covers the button but is its sibling, not its child, so a hit on it leads to no
    // selectable and the tap ends there.
    SceneObject& card = Place(canvasObject, "Card", 0, 0, 1080, 400);
    card.AddComponent<Image>();
    events.Tap({300, 160});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(events.Raycast({300, 160}).selectable, nullptr);

    // A text that is a raycast target blocks like an image.
    card.Destroy();
    // The card must be gone first, or it could be what blocks the tap instead of the note.
    runtime.Step();
    SceneObject& note = Place(canvasObject, "Note", 0, 0, 1080, 400);
    note.AddComponent<Text>().SetRaycastTarget(true);
    events.Tap({300, 160});
    EXPECT_EQ(taps, 2);
}

TEST_F(HitTest, HigherSortOrderCanvasIsOnTopAndMasksClipTaps) {
    int low = 0;
    int high = 0;
    auto& overlayObject = runtime.CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<Canvas>();
    overlay.SetSortOrder(10);
    MakeButton(overlayObject, "High", 0, 0, 500, 500, high);
    MakeButton(canvasObject, "Low", 0, 0, 500, 500, low);
    events.Tap({10, 10});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // A button scrolled outside its masked viewport cannot be tapped there.
    overlay.SetSortOrder(-1);
    SceneObject& viewport = Place(canvasObject, "Viewport", 600, 600, 200, 200);
    viewport.AddComponent<RectMask>();
    int cell = 0;
    // The cell covers y 700 to 1000 but the mask ends at y 800: the tap at y 750 counts, the one
    // at y 950 is inside the cell yet clipped.
    MakeButton(viewport, "Cell", 600, 700, 200, 300, cell);
    events.Tap({700, 750});
    events.Tap({700, 950});
    EXPECT_EQ(cell, 1);
}

TEST_F(HitTest, TogglesFlipOnTapAndAGroupKeepsOneOn) {
    SceneObject& groupObject = Place(canvasObject, "Group", 0, 0, 1080, 200);
    auto& group = groupObject.AddComponent<ToggleGroup>();
    Toggle* toggles[2];
    int changes = 0;
    for (int i = 0; i < 2; ++i) {
        SceneObject& object = Place(groupObject, "Toggle" + std::to_string(i), i * 500.0f, 0, 400, 200);
        object.AddComponent<Image>();
        toggles[i] = &object.AddComponent<Toggle>();
        toggles[i]->SetGroup(&group);
        toggles[i]->OnValueChanged().AddListener([&changes](bool) { ++changes; });
    }
    events.Tap({100, 100});
    EXPECT_TRUE(toggles[0]->IsOn());
    events.Tap({600, 100});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    events.Tap({600, 100}); // no switching off inside a group that does not allow it
    EXPECT_TRUE(toggles[1]->IsOn());
    // The first tap turns toggle 0 on (1 change), the second turns toggle 1 on and toggle 0 off
    // (3), and the third changes nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(group.FirstActiveToggle(), toggles[1]);
}
