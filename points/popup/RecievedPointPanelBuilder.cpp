/*
 * Builds the popup's scene tree in code and fills the handles that the panel view and the
 * animation view work with. Build goes from the root through the dim and the card to the coin box,
 * the description and the button, and closes the views at the end. DriveBox and DriveDescription
 * translate between the two sides: the animation view only sets parameters and triggers, and the
 * listeners added here turn them into tweens and show or hide calls.
 */
#include "points/popup/RecievedPointPanelBuilder.h"

#include "foundation/localisation/LocalizeManager.h"
#include "foundation/localisation/LocalizedText.h"
#include "foundation/resources/ResourceFolder.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "points/popup/AnimationStateMachine.h"
#include "points/popup/RecievedPointAnimationView.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPanelView.h"

#include <memory>

namespace points {

using foundation::Theme;
using platform::runtime::Handle;
using platform::runtime::SceneObject;
using platform::ui::Image;
using platform::ui::Text;
using platform::ui::UIView;

namespace {

constexpr float CARD_WIDTH = 840;
constexpr float CARD_HEIGHT = 900;
constexpr float COIN_SIZE = 260;
constexpr float COIN_Y = 90;
// Width of the ring left around the coin's face, which is therefore 260 - 2 * 28 = 204 across.
constexpr float COIN_RIM = 28;
// The box's scale between openings and the start of its pop.
constexpr float POP_FROM = 0.6f;
// The points' own colour, a shade lighter than the coin for its face.
constexpr Theme::Color COIN_FACE = {0xFF / 255.f, 0xD3 / 255.f, 0xA1 / 255.f, 1};

Image& Disc(SceneObject& parent, const std::string& name, float size, Theme::Color color) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, {size, size});
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    // A radius of half the side turns the square into a circle: 130 for the coin's 260.
    image.SetCornerRadius(size / 2);
    // Decoration only, so it must not catch presses.
    image.SetRaycastTarget(false);
    return image;
}

// The box's pop: from small to rest with a little overshoot on "Show"; back to small on "Reset".
void DriveBox(AnimationStateMachine& animator, SceneObject& box) {
    Handle<SceneObject> target(&box);
    // Shared by both listeners, so that a reset can stop the pop that a trigger started. The
    // listeners keep it alive after this function returns.
    auto running = std::make_shared<platform::tween::TweenHandle>();
    animator.OnTrigger().AddListener([target, running](const std::string& trigger) {
        auto* object = target.Get();
        if (!object || trigger != RecievedPointAnimationView::SHOW_TRIGGER) {
            return;
        }
        // A second "Show" during a pop starts over from 0.6; two live tweens would both write the
        // scale.
        running->Kill();
        object->SetLocalScale({POP_FROM, POP_FROM});
        *running = platform::tween::Tweens::To<platform::runtime::Vector2>(
                       [target] { return target ? target->LocalScale() : platform::runtime::Vector2{1, 1}; },
                       [target](platform::runtime::Vector2 scale) {
                           if (auto* o = target.Get()) {
                               o->SetLocalScale(scale);
                           }
                       },
                       platform::runtime::Vector2{1, 1}, RecievedPointPanelBuilder::POP_SECONDS)
                       .SetEase(platform::tween::Ease::OutBack)
                       .SetLink(*object);
    });
    animator.OnBoolChanged().AddListener([target, running](const std::string& name, bool value) {
        auto* object = target.Get();
        // Only the change to true shrinks the box. The change to false, made by PlayBoxAnimation,
        // merely lets the next reset be noticed.
        if (object && value && name == RecievedPointAnimationView::RESET_PARAMETER) {
            // Without the kill, a pop still running would overwrite the small scale on its next
            // step.
            running->Kill();
            object->SetLocalScale({POP_FROM, POP_FROM});
        }
    });
}

// The description line fades in on "Show" and out while "Hide" is set.
void DriveDescription(AnimationStateMachine& animator, UIView& description) {
    Handle<UIView> view(&description);
    animator.OnTrigger().AddListener([view](const std::string& trigger) {
        if (auto* v = view.Get(); v && trigger == RecievedPointAnimationView::SHOW_TRIGGER) {
            v->Show();
        }
    });
    animator.OnBoolChanged().AddListener([view](const std::string& name, bool value) {
        // Clearing "Hide" does not bring the line back; that is left to the "Show" trigger, which
        // comes after the floating score.
        if (auto* v = view.Get(); v && value && name == RecievedPointAnimationView::HIDE_PARAMETER) {
            v->Hide();
        }
    });
}

} // namespace

SceneObject& RecievedPointPanelBuilder::Build(SceneObject* parent) {
    // Without a parent the root becomes an object of the current runtime instead of a child.
    SceneObject& root = parent ? parent->CreateChild("RecievedPointPanel")
                               : platform::runtime::Runtime::Current()->CreateObject("RecievedPointPanel");
    Theme::Stretch(root);
    auto& rootView = root.AddComponent<UIView>();
    // RecievedPointPanel::Init searches for exactly this pair and then expects the
    // RecievedPointPanelView on the same object, so both have to stay on the root.
    rootView.SetCategoryAndName(RecievedPointPanel::VIEW_CATEGORY, RecievedPointPanel::VIEW_NAME);
    auto& panelView = root.AddComponent<RecievedPointPanelView>();
    root.AddComponent<RecievedPointPanel>();

    SceneObject& animationObject = root.CreateChild("RecievedPointAnimation");
    Theme::Stretch(animationObject);
    auto& animation = animationObject.AddComponent<RecievedPointAnimationView>();
    panelView.recievedPointAnimationView = &animation;

    // Created before the star box, so that the card is drawn over the dim.
    SceneObject& background = animationObject.CreateChild("Background");
    Theme::Stretch(background);
    auto& dim = background.AddComponent<Image>();
    dim.SetColor({Theme::DIM.r, Theme::DIM.g, Theme::DIM.b, Theme::DIM_ALPHA});
    // The dim catches presses beside the card, so they do not reach the screen underneath.
    dim.SetRaycastTarget(true);
    auto& backgroundView = background.AddComponent<UIView>();
    backgroundView.SetCategoryAndName(BUTTON_CATEGORY, "Background");
    animation.backgroundView = &backgroundView;

    SceneObject& starBox = animationObject.CreateChild("StarBox");
    Theme::Place(starBox, {CARD_WIDTH, CARD_HEIGHT});
    auto& starBoxView = starBox.AddComponent<UIView>();
    starBoxView.SetCategoryAndName(BUTTON_CATEGORY, "StarBox");
    // The coin's pop waits until this animation has finished, so lengthening it delays the whole
    // celebration.
    starBoxView.SetShowAnimation(platform::ui::UIViewAnimation::FadeScale({0.8f, 0.8f}));
    starBoxView.SetHideAnimation(platform::ui::UIViewAnimation::FadeScale({0.8f, 0.8f}));
    animation.starBoxView = &starBoxView;
    Image& card = Theme::Card(starBox, "Card", {CARD_WIDTH, CARD_HEIGHT});
    SceneObject& body = card.GetSceneObject();

    Theme::Label(body, "Title", foundation::LocalizeManager::GetLocalize(TITLE_KEY), Theme::TextRole::Title,
                 {CARD_WIDTH - 2 * Theme::SAFE_MARGIN, 100}, {0, 340})
        .GetSceneObject()
        .AddComponent<foundation::LocalizedText>()
        .key = TITLE_KEY; // the home scene picks the variant after this is built

    // Sunshine behind the coin; no step of the popup shows it, so it stays hidden.
    Image& sunshine = Disc(body, "Sunshine", COIN_SIZE + 120, {COIN_FACE.r, COIN_FACE.g, COIN_FACE.b, 0.5f});
    // Same centre as the coin. At 260 + 120 = 380 across it reaches 60 beyond the coin on every
    // side.
    sunshine.GetSceneObject().SetLocalPosition({0, COIN_Y});
    animation.sunshineImage = &sunshine;

    SceneObject& box = body.CreateChild("Box");
    Theme::Place(box, {COIN_SIZE, COIN_SIZE}, {0, COIN_Y});
    Disc(box, "Coin", COIN_SIZE, Theme::SECONDARY);
    Disc(box, "CoinFace", COIN_SIZE - 2 * COIN_RIM, COIN_FACE);
    // Already at the size the pop begins with, so the first "Show" causes no jump.
    box.SetLocalScale({POP_FROM, POP_FROM});
    auto& boxAnimator = box.AddComponent<AnimationStateMachine>();
    DriveBox(boxAnimator, box);
    animation.boxAnimator = &boxAnimator;

    // "+N" rises inside the coin's face.
    SceneObject& floating = box.CreateChild("PlusScore");
    // As a child of the box the text scales along with it. The place given here is the resting
    // position that the animation view records in Init.
    Theme::Place(floating, {COIN_SIZE, 120}, {0, -30});
    auto& plus = floating.AddComponent<Text>();
    plus.SetFontFamily(Theme::HEADING_FONT);
    plus.SetFontSize(Theme::DISPLAY_SIZE);
    plus.SetBold(true);
    plus.SetWrap(false);
    plus.SetLineSpacing(Theme::LINE_HEIGHT);
    plus.SetAlignment(platform::ui::TextAlignment::Center);
    plus.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    // Alpha 0 and inactive: ShowFloatingText switches the object on and fades it in.
    plus.SetColor({Theme::TEXT_PRIMARY.r, Theme::TEXT_PRIMARY.g, Theme::TEXT_PRIMARY.b, 0});
    floating.SetActive(false);
    animation.plusScoreText = &plus;

    SceneObject& description = body.CreateChild("Description");
    Theme::Place(description, {CARD_WIDTH - 2 * Theme::SAFE_MARGIN, 150}, {0, -130});
    auto& descriptionView = description.AddComponent<UIView>();
    descriptionView.SetCategoryAndName(BUTTON_CATEGORY, "Description");
    auto& descriptionAnimator = description.AddComponent<AnimationStateMachine>();
    // Connected through the animator, so the animation view never has to call this view directly.
    DriveDescription(descriptionAnimator, descriptionView);
    animation.descriptionView = &descriptionView;
    animation.descriptionAnimator = &descriptionAnimator;
    // Left empty because each opening writes the text with its own number of points.
    Text& descriptionText = Theme::Label(description, "DescriptionText", "", Theme::TextRole::Body,
                                         {CARD_WIDTH - 2 * Theme::SAFE_MARGIN, 150}, {}, Theme::TEXT_SECONDARY);
    panelView.descriptionText = &descriptionText;

    // No press listener is added here; RecievedPointPanelView sets a new one at each opening.
    panelView.confirmButton = &Theme::PillButton(body, CONFIRM_BUTTON, BUTTON_CATEGORY,
                                                 foundation::LocalizeManager::GetLocalize(CONFIRM_KEY),
                                                 Theme::ButtonRole::Primary, 520, {0, -330});

    // Closed until a feature opens it.
    descriptionView.Hide(true);
    starBoxView.Hide(true);
    backgroundView.Hide(true);
    return root;
}

void RecievedPointPanelBuilder::Register() {
    // The return type is spelled out because a lambda would otherwise deduce a plain SceneObject
    // and try to copy the one just built.
    foundation::ResourceFolder::Instance().Register(TEMPLATE_PATH, [](SceneObject* parent) -> SceneObject& { return Build(parent); });
}

} // namespace points
